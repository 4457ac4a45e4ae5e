/*
 * Checks that the catalog built from the real data sheets holds the textures listed here, under
 * the exact names and, for the numbered families, in the exact sizes. The names are built from a
 * prefix, a two-digit number and sometimes a suffix, so a change to a name in the catalog has to
 * be matched in these tests. Nothing is drawn or written to disk.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CustomerPoses.h"
#include "Sections.h"

namespace artgen {
namespace {

const std::string kRoot = ARTGEN_SOURCE_ROOT;

Inputs realInputs() {
  return readInputs(kRoot + "/data/foodParam.tsv", kRoot + "/data/customer.tsv");
}

std::set<std::string> names(const Catalog& catalog) {
  std::set<std::string> out;
  for (const Texture& t : catalog) out.insert(t.name);
  return out;
}

TEST(ArtCatalog, NamesAreUnique) {
  const Catalog catalog = buildCatalog(realInputs());
  // The set drops repeated names, so it is smaller than the catalog as soon as two textures share
  // one.
  EXPECT_EQ(names(catalog).size(), catalog.size());
}

TEST(ArtCatalog, HasEveryCustomerFrameTheRosterLoads) {
  // "CHAR/" + "cha" + two-digit customer number + category + two-digit frame.
  const std::set<std::string> all = names(buildCatalog(realInputs()));
  for (int c = 1; c <= 10; ++c) {
    // Suffixes and frame counts come from the same table for every customer, so a category added
    // there is expected of all ten.
    for (const Category& k : customerCategories()) {
      for (int f = 1; f <= k.frames; ++f) {
        const std::string name = "CHAR/cha" + twoDigits(c) + k.suffix + twoDigits(f);
        EXPECT_TRUE(all.count(name)) << name;
      }
    }
  }
  // This name is written out in full because the loop takes its suffixes from customerCategories
  // and would follow a renamed suffix without noticing.
  EXPECT_TRUE(all.count("CHAR/cha01_anm_walk_front01"));
}

TEST(ArtCatalog, HasEveryNumberedFamily) {
  struct Case {
    std::string prefix;
    int first, last;
    int width, height;
  };
  const Catalog catalog = buildCatalog(realInputs());
  // Both ends of a range are included, and some families start at 0: FOOD/food with 0 and 63
  // stands for FOOD/food00 to FOOD/food63, 64 pictures.
  for (const Case& c :
       {Case{"BACHAN/bachan_cook", 1, 7, 160, 160}, Case{"BACHAN/bachan_idle", 1, 4, 160, 160},
        Case{"BACHAN/bachan_sleep", 1, 4, 160, 160}, Case{"BACHAN/bachan_drink", 1, 6, 160, 160},
        Case{"BACHAN/bachan_wash", 1, 7, 160, 160}, Case{"FOOD/food", 0, 63, 128, 128},
        Case{"FOOD/name", 0, 63, 224, 44}, Case{"FACE/face", 0, 10, 96, 96},
        Case{"EFFECT/spark", 1, 6, 96, 96}}) {
    for (int i = c.first; i <= c.last; ++i) {
      const std::string name = c.prefix + twoDigits(i);
      SCOPED_TRACE(name);
      const Texture* found = nullptr;
      for (const Texture& t : catalog) {
        if (t.name == name) found = &t;
      }
      // This has to stop the test, since the next lines read through the pointer.
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->width, c.width);
      EXPECT_EQ(found->height, c.height);
    }
  }
}

TEST(ArtCatalog, HasTheSceneryPiecesTheSceneNames) {
  const std::set<std::string> all = names(buildCatalog(realInputs()));
  for (const char* name :
       {"BG/BG_01", "BG/BG_02", "BG/BG_03", "BG/BG_04", "BG/table_1", "BG/table_6", "BG/chair",
        "BG/counter_table_1", "BG/counter_table_2", "UI/rank1", "UI/rank5"}) {
    EXPECT_TRUE(all.count(name)) << name;
  }
}

}  // namespace
}  // namespace artgen
