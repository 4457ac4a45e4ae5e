#include "platform/sdl/ChangedAreas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sdl {
namespace {

// A frame of items named by letters; item `c` covers pixels 10*i .. 10*i+5 across, where i is
// the letter's place in the alphabet, so each item has an area of its own.
struct Frame {
  engine::DrawList list;
  FrameShape shape;
  explicit Frame(const std::string& items) {
    for (char c : items) {
      engine::DrawItem item;
      item.kind = engine::DrawItem::Kind::TextLine;
      item.text = std::string(1, c);
      list.items.push_back(item);
      shape.bounds.push_back({10 * (c - 'a'), 0, 5, 5});
    }
    shape.list = &list;
    for (const auto& item : list.items)
      shape.fingerprints.push_back(ChangedAreas::Fingerprint(item));
  }
};

// The left edges of the areas, in order.
std::vector<int> Lefts(const std::vector<SDL_Rect>& areas) {
  std::vector<int> lefts;
  for (const SDL_Rect& a : areas) lefts.push_back(a.x);
  std::sort(lefts.begin(), lefts.end());
  return lefts;
}

TEST(ChangedAreas, AreThoseOfTheItemsNotInBothFramesInTheSameOrder) {
  struct Case {
    const char* last;
    const char* next;
    std::vector<int> lefts;
  };
  for (const Case& c : {Case{"abcd", "abcd", {}},         // the same picture: nothing
                        Case{"abcd", "abxd", {20, 230}},  // one item changed: where both are
                        Case{"abcd", "abd", {20}},        // removed
                        Case{"abd", "abcd", {20}},        // inserted
                        Case{"abcd", "", {0, 10, 20, 30}},
                        // two items that trade places: one of them is drawn again, over the
                        // other
                        Case{"abcd", "acbd", {10}}}) {
    SCOPED_TRACE(std::string(c.last) + " -> " + c.next);
    Frame last(c.last), next(c.next);
    auto areas = ChangedAreas::Between(last.shape, next.shape);
    EXPECT_EQ(Lefts(areas), c.lefts);
  }
}

TEST(ChangedAreas, MergesOverlappingAreasAndKeepsTheirNumberSmall) {
  std::string many;
  for (char c = 'a'; c <= 'z'; ++c) many += c;
  Frame last(many), next("");
  auto areas = ChangedAreas::Between(last.shape, next.shape);
  EXPECT_LE(areas.size(), ChangedAreas::kMostAreas);
  // Every item's pixels are still inside some area.
  for (const SDL_Rect& b : last.shape.bounds) {
    bool covered = false;
    for (const SDL_Rect& a : areas) {
      SDL_Rect both;
      covered = covered || (SDL_IntersectRect(&a, &b, &both) && SDL_RectEquals(&both, &b));
    }
    EXPECT_TRUE(covered) << b.x;
  }
}

}  // namespace
}  // namespace sdl
