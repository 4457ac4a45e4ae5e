#include "engine/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

std::vector<uint32_t> Draw(Random& random, int n) {
  std::vector<uint32_t> values;
  for (int i = 0; i < n; ++i) values.push_back(random.NextU32());
  return values;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequenceOnEveryMachine) {
  // xorshift128+ seeded through splitmix64, worked out apart from this code from the published
  // algorithms: every seeded run (scenario scripts, tests) depends on this sequence.
  Random seeded(1);
  EXPECT_THAT(Draw(seeded, 4), ElementsAre(2559615116u, 2443280914u, 3555056611u, 1532080945u));

  Random a(42), b(42), other(43);
  std::vector<uint32_t> first = Draw(a, 100);
  EXPECT_EQ(Draw(b, 100), first);
  EXPECT_NE(Draw(other, 100), first);
  a.Seed(42);
  EXPECT_EQ(Draw(a, 100), first);
}

TEST(RandomTest, IntegerRangeExcludesItsMaximum) {
  struct Case {
    int min, max;
    std::vector<int> values;  // every value it may give
  };
  const Case cases[] = {
      {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 6, {5}}, {5, 5, {5}}, {5, 3, {5}},
  };
  Random random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[random.Range(c.min, c.max)];
    std::vector<int> values;
    for (auto& [value, count] : seen) {
      values.push_back(value);
      EXPECT_GT(count, 3000 / static_cast<int>(c.values.size()) * 8 / 10) << value;
    }
    EXPECT_EQ(values, c.values);
  }
  // The whole span of int fits without overflow; the inclusive form reaches its maximum.
  for (int i = 0; i < 1000; ++i) EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
  int top = 0;
  for (int i = 0; i < 1000; ++i) top = std::max(top, random.RangeInclusive(1, 3));
  EXPECT_EQ(top, 3);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  Random random(3);
  float lo = 10, hi = 0;
  for (int i = 0; i < 10000; ++i) {
    float v = random.Range(2.5f, 7.5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 2.5f);
  EXPECT_LE(hi, 7.5f);
  EXPECT_LT(lo, 2.51f);
  EXPECT_GT(hi, 7.49f);
  EXPECT_EQ(random.Range(3.f, 3.f), 3.f);
}

}  // namespace
}  // namespace engine
