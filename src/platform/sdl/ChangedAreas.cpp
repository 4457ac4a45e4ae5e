#include "platform/sdl/ChangedAreas.h"

#include <cstring>
#include <limits>

namespace sdl {
namespace {

// How far ahead an item is looked for when the lists stop matching (an item inserted or
// removed); past that, both sides count as changed.
constexpr size_t kLookAhead = 16;

uint64_t Mix(uint64_t hash, const void* data, size_t bytes) {
  // FNV-1a: plenty for telling items apart; a match is confirmed by comparing them.
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  return hash;
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Adds `area`, merging it with every area it overlaps.
void Add(std::vector<SDL_Rect>& areas, SDL_Rect area) {
  if (area.w <= 0 || area.h <= 0) return;
  for (size_t i = 0; i < areas.size();) {
    if (SDL_HasIntersection(&areas[i], &area)) {
      area = Union(areas[i], area);
      areas.erase(areas.begin() + static_cast<long>(i));
      i = 0;  // the larger area may overlap ones already passed
    } else {
      ++i;
    }
  }
  areas.push_back(area);
}

// Merges the two areas whose union adds the fewest pixels, until few enough are left.
void Limit(std::vector<SDL_Rect>& areas) {
  while (areas.size() > ChangedAreas::kMostAreas) {
    size_t bestA = 0, bestB = 1;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (size_t a = 0; a < areas.size(); ++a)
      for (size_t b = a + 1; b < areas.size(); ++b) {
        long long growth = Area(Union(areas[a], areas[b])) - Area(areas[a]) - Area(areas[b]);
        if (growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = b;
      }
    SDL_Rect merged = Union(areas[bestA], areas[bestB]);
    areas.erase(areas.begin() + static_cast<long>(bestB));
    areas.erase(areas.begin() + static_cast<long>(bestA));
    Add(areas, merged);
  }
}

}  // namespace

uint64_t ChangedAreas::Fingerprint(const engine::DrawItem& item) {
  uint64_t hash = 14695981039346656037ull;
  hash = Mix(hash, &item.kind, sizeof item.kind);
  hash = Mix(hash, &item.texture, sizeof item.texture);
  for (const engine::DrawVertex& v : item.vertices) {
    const float values[] = {v.position.x, v.position.y, v.uv.x,    v.uv.y,
                            v.color.r,    v.color.g,    v.color.b, v.color.a};
    hash = Mix(hash, values, sizeof values);
  }
  hash = Mix(hash, item.text.data(), item.text.size());
  const float text[] = {item.textOrigin.x, item.textOrigin.y, item.textScale,  item.textColor.r,
                        item.textColor.g,  item.textColor.b,  item.textColor.a};
  hash = Mix(hash, text, sizeof text);
  if (item.clipped) {
    const float clip[] = {item.clip.x, item.clip.y, item.clip.w, item.clip.h};
    hash = Mix(hash, clip, sizeof clip);
  }
  return hash;
}

std::vector<SDL_Rect> ChangedAreas::Between(const FrameShape& last, const FrameShape& next) {
  const auto& before = last.list->items;
  const auto& after = next.list->items;
  auto same = [&](size_t i, size_t j) {
    return i < before.size() && j < after.size() && last.fingerprints[i] == next.fingerprints[j] &&
           before[i] == after[j];
  };
  std::vector<SDL_Rect> areas;
  // Items are matched in order (a match never crosses another), so the matched ones are drawn
  // in the same order in both frames.
  size_t i = 0, j = 0;
  while (i < before.size() && j < after.size()) {
    if (same(i, j)) {
      ++i, ++j;
      continue;
    }
    size_t removed = 0, inserted = 0;
    for (size_t d = 1; d <= kLookAhead && !removed && !inserted; ++d) {
      if (same(i + d, j))
        removed = d;
      else if (same(i, j + d))
        inserted = d;
    }
    if (!removed && !inserted) removed = inserted = 1;
    for (; removed > 0; --removed) Add(areas, last.bounds[i++]);
    for (; inserted > 0; --inserted) Add(areas, next.bounds[j++]);
  }
  for (; i < before.size(); ++i) Add(areas, last.bounds[i]);
  for (; j < after.size(); ++j) Add(areas, next.bounds[j]);
  Limit(areas);
  return areas;
}

}  // namespace sdl
