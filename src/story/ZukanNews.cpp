/*
 * Answers the book's new marks by scanning event flags, with no state of its own. A manager that
 * is absent counts as having no news.
 */
#include "story/ZukanNews.h"

#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "story/eventDataManager.h"

namespace zukanNews {

namespace {

// Stops at the first new event. The caller gives the slot count, since customers and the main
// story use different ranges.
bool AnyNewEvent(const eventDataManager& story, int c, int events) {
  for (int e = 0; e < events; ++e)
    if (story.isNew(c, e)) return true;
  return false;
}

}  // namespace

bool MainStory(engine::World& world) {
  const eventDataManager* story = scriptManager::Get<eventDataManager>(world);
  return story && AnyNewEvent(*story, eventDataManager::mainStoryID, eventDataManager::eventMax);
}

bool Customer(engine::World& world, int c) {
  const eventDataManager* story = scriptManager::Get<eventDataManager>(world);
  if (story && AnyNewEvent(*story, c, eventDataManager::customerEventMax)) return true;
  // Asked only when no event is new.
  const customerManager* roster = scriptManager::Get<customerManager>(world);
  return roster && roster->isNew(c);
}

}  // namespace zukanNews
