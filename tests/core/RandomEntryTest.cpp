/*
 * Checks a weighted random picker: ids are added with a weight, and each draw returns one id
 * without removing it. Draws use the world's generator, seeded the same in every test, so the
 * statistical checks repeat exactly.
 */
#include "core/RandomEntry.h"

#include <gtest/gtest.h>

#include <map>

#include "CoreWorld.h"

namespace {

class RandomEntryTest : public CoreWorld {
 protected:
  RandomEntry* picker_ = Add<RandomEntry>("randomEntry");

  std::map<int, int> Draws(int times) {
    std::map<int, int> seen;
    for (int i = 0; i < times; ++i) ++seen[picker_->Get()];
    return seen;
  }
};

// Weights 1 and 3 should give about 2000 and 6000 of the 8000 draws, a ratio near 3; the limits
// allow 10 percent either way.
TEST_F(RandomEntryTest, DrawsEachIdInProportionToItsWeight) {
  picker_->Add(5, 1);
  picker_->Add(7, 3);
  auto seen = Draws(8000);
  EXPECT_EQ(seen.size(), 2u);
  double ratio = static_cast<double>(seen[7]) / seen[5];
  EXPECT_GT(ratio, 2.7);
  EXPECT_LT(ratio, 3.3);
  EXPECT_EQ(picker_->Count(), 2) << "drawing leaves the list as it is";
}

TEST_F(RandomEntryTest, EntriesOfWeightZeroAreNeverDrawn) {
  picker_->Add(1, 0);
  picker_->Add(2, 5);
  picker_->Add(3, 0);
  picker_->Add(4, 1);
  auto seen = Draws(2000);
  EXPECT_EQ(seen.count(1), 0u);
  EXPECT_EQ(seen.count(3), 0u);
  EXPECT_EQ(seen[2] + seen[4], 2000);
}

TEST_F(RandomEntryTest, NothingToDrawYieldsMinusOne) {
  // A copy of the generator. If Get() had drawn a number, the two would no longer yield the same
  // next value.
  engine::Random before = world().random();
  EXPECT_TRUE(picker_->isEmpty());
  EXPECT_EQ(picker_->Get(), -1);
  EXPECT_EQ(world().random().NextU32(), before.NextU32()) << "an empty list draws no number";

  // An entry is present, but the total weight is 0, so the answer is still -1.
  picker_->Add(9, 0);
  EXPECT_EQ(picker_->Get(), -1);
  picker_->Init();
  EXPECT_TRUE(picker_->isEmpty());
}

TEST_F(RandomEntryTest, DeleteRemovesOnlyTheFirstEntryOfThatId) {
  picker_->Add(4, 0);
  picker_->Add(6, 0);
  picker_->Add(4, 2);
  picker_->Delete(4);
  picker_->Delete(8);  // not in the list: nothing happens
  ASSERT_EQ(picker_->Count(), 2);
  EXPECT_TRUE(picker_->isExist(4));
  EXPECT_FALSE(picker_->isExist(8));
  // What remains is 6 with weight 0 and then 4 with weight 2, so index 1 is the second 4 and the
  // draw can give nothing else.
  EXPECT_EQ(picker_->entryList[1].weight, 2);
  EXPECT_EQ(picker_->Get(), 4);
}

}  // namespace
