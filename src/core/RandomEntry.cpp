/*
 * Draws an id from a weighted list by walking the running sum of the weights until it passes a
 * random number.
 */
#include "core/RandomEntry.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

int RandomEntry::Get() {
  if (entryList.empty()) return -1;
  int sum = 0;
  for (const EntryInfo& e : entryList) sum += e.weight;
  // With weights 3, 0, 5 the sum is 8: r = 2 picks the first entry, r = 3 the third; a zero weight
  // is never drawn.
  int r = sum > 0 ? world().random().Range(0, sum) : 0;
  int running = 0;
  for (const EntryInfo& e : entryList) {
    running += e.weight;
    if (r < running) return e.id;
  }
  engine::Log::DebuggerBreak();
  return -1;
}

bool RandomEntry::isExist(int ID) const {
  return std::any_of(entryList.begin(), entryList.end(),
                     [&](const EntryInfo& e) { return e.id == ID; });
}

void RandomEntry::Delete(int ID) {
  auto it = std::find_if(entryList.begin(), entryList.end(),
                         [&](const EntryInfo& e) { return e.id == ID; });
  if (it != entryList.end()) entryList.erase(it);
}
