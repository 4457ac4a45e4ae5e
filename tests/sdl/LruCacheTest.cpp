/*
 * Checks that the cache keeps the sum of its entries' costs within a budget by dropping those
 * unused for longest. Insert takes a key, a value and a cost.
 */
#include "platform/sdl/LruCache.h"

#include <gtest/gtest.h>

#include <string>

namespace sdl {
namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedPastItsBudget) {
  LruCache<std::string, int> cache(10);
  cache.Insert("a", 1, 4);
  cache.Insert("b", 2, 4);
  ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the more recent one
  // 4 + 4 + 4 = 12 is over 10, so "b" goes and 8 remains.
  cache.Insert("c", 3, 4);

  EXPECT_EQ(cache.Find("b"), nullptr);
  ASSERT_NE(cache.Find("a"), nullptr);
  EXPECT_EQ(*cache.Find("a"), 1);
  ASSERT_NE(cache.Find("c"), nullptr);
  EXPECT_EQ(cache.cost(), 8u);
}

TEST(LruCache, KeepsAnOversizedNewcomerUntilTheNextOne) {
  LruCache<std::string, int> cache(10);
  cache.Insert("small", 1, 3);
  // 3 + 25 is over the budget, so "small" goes; "huge" stays although 25 alone exceeds 10.
  // Inserting "next" then drops it and leaves a cost of 1.
  cache.Insert("huge", 2, 25);
  EXPECT_EQ(cache.Find("small"), nullptr);
  ASSERT_NE(cache.Find("huge"), nullptr);

  cache.Insert("next", 3, 1);
  EXPECT_EQ(cache.Find("huge"), nullptr);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.cost(), 1u);
}

TEST(LruCache, StoringAKeyAgainReplacesItsValueAndCost) {
  LruCache<std::string, int> cache(10);
  cache.Insert("a", 1, 6);
  cache.Insert("a", 2, 2);
  EXPECT_EQ(*cache.Find("a"), 2);
  // The old cost of 6 is taken off first; otherwise this would be 8.
  EXPECT_EQ(cache.cost(), 2u);
  EXPECT_EQ(cache.size(), 1u);
}

}  // namespace
}  // namespace sdl
