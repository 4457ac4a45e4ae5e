/*
 * Keeps open and new flags per character and event beside the scripts, and answers most queries
 * from both. Existence, newness and line lookups go through firstLine_, so IndexScripts has to run
 * again whenever the scripts are refilled. Opening a customer event raises the story points, which
 * may open main-story chapters by way of CheckMainStory and a nested OnEvent. StartEvent clones
 * the conversation player and hands it the two ids.
 */
#include "story/eventDataManager.h"

#include <string>

#include "core/ClassWide.h"
#include "core/scriptManager.h"
#include "customers/bachan.h"
#include "customers/customerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "story/EventManager.h"

namespace {

constexpr const char* kTalkerMissing = "イベントデータから顔情報が取得できません";
constexpr const char* kMessageMissing = "イベントデータからメッセージ情報が取得できません";
constexpr const char* kEmoteMissing = "イベントデータからエモーション情報が取得できません";
// The label of the main-story banner that shows the new chapter's title.
constexpr const char* kStoryTitleLabel = "storyTitle";

}  // namespace

void eventDataManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "eventManager", eventManager);
  engine::Link(config, links, "storyInfo", storyInfo);
  engine::Link(config, links, "zukanBachan", zukanBachan);
  engine::LinkEach(config, links, "zukan_Customer", zukan_Customer);
}

// The controller loads and saves the story data by name, in its fixed order.
void eventDataManager::RegisterMessages(engine::MessageTable& table) {
  table.On(controllerCalls::kLoad, [this] { Load(); });
  table.On(controllerCalls::kSave, [this] { Save(); });
}

void eventDataManager::Awake() {
  LoadTitles();
  // The scripts are fixed data: the story can be told even before the controller loads the
  // progress, which reads them again (and says nothing more of missing translations).
  LoadScripts(true);
  RegisterInspection();
}

// Out-of-range ids give the same -1 as an event without lines, so callers that test the result
// need no range check of their own.
int eventDataManager::FirstLine(int charID, int eventID) const {
  if (!ValidChar(charID) || !ValidEvent(eventID)) return -1;
  return firstLine_[static_cast<size_t>(charID)][static_cast<size_t>(eventID)];
}

// Only the first position of each event is kept: lines with event ids 0, 0, 1, 1 give 0 for event
// 0 and 2 for event 1. The reset to -1 comes first so that no position from an earlier script
// survives. Lines whose event id is out of range are passed over.
void eventDataManager::IndexScripts() {
  for (auto& row : firstLine_) row.fill(-1);
  for (size_t c = 0; c < eventData.size(); ++c) {
    const auto& talks = eventData[c].talks;
    for (size_t p = 0; p < talks.size(); ++p) {
      int e = talks[p].eventID;
      if (ValidEvent(e) && firstLine_[c][static_cast<size_t>(e)] < 0)
        firstLine_[c][static_cast<size_t>(e)] = static_cast<int>(p);
    }
  }
}

bool eventDataManager::isEventExist(int charID, int eventID) const {
  return FirstLine(charID, eventID) >= 0;
}

bool eventDataManager::isEventOpen(int charID, int eventID) const {
  return isEventExist(charID, eventID) && isOpen(charID, eventID);
}

// Reads the flag alone, so it can be true for an event that has no lines; isEventOpen adds that
// test.
bool eventDataManager::isOpen(int charIndex, int eventIndex) const {
  if (!ValidChar(charIndex) || !ValidEvent(eventIndex)) return false;
  return eventOpen[static_cast<size_t>(charIndex)].isOpen[static_cast<size_t>(eventIndex)];
}

bool eventDataManager::isNew(int charIndex) const {
  for (int e = 0; e < eventMax; ++e)
    if (isNew(charIndex, e)) return true;
  return false;
}

// isEventExist also checks both ranges, and && stops there, so the flag array is never indexed
// with a bad id.
bool eventDataManager::isNew(int charIndex, int eventIndex) const {
  return isEventExist(charIndex, eventIndex) &&
         eventOpen[static_cast<size_t>(charIndex)].isNew[static_cast<size_t>(eventIndex)];
}

// The lowest flagged slot wins, so several waiting events are offered in ascending order. The
// script is not consulted, unlike in isNew.
int eventDataManager::GetIsNewId(int charIndex) const {
  if (!ValidChar(charIndex)) return -1;
  const auto& flags = eventOpen[static_cast<size_t>(charIndex)].isNew;
  for (int e = 0; e < eventMax; ++e)
    if (flags[static_cast<size_t>(e)]) return e;
  return -1;
}

void eventDataManager::deleteNew(int charIndex, int eventIndex) {
  if (ValidChar(charIndex) && ValidEvent(eventIndex))
    eventOpen[static_cast<size_t>(charIndex)].isNew[static_cast<size_t>(eventIndex)] = false;
  if (customerManager* roster = scriptManager::Get<customerManager>(world()))
    roster->SetIconNewMark();
}

bool eventDataManager::isThereNew() const {
  for (int c = 0; c < charMax; ++c)
    if (isNew(c)) return true;
  return false;
}

// The flags are set before CheckMainStory because StoryPoints counts open flags; the other way
// round, this event's points would be left out. Calling it on an event already open marks it new
// again.
void eventDataManager::OnEvent(int charIndex, int eventIndex) {
  if (!ValidChar(charIndex) || !ValidEvent(eventIndex)) {
    engine::Log::Error("おかしな物語が指定されました: " + std::to_string(charIndex) + ", " +
                       std::to_string(eventIndex));
    return;
  }
  EVENTOPEN& flags = eventOpen[static_cast<size_t>(charIndex)];
  flags.isNew[static_cast<size_t>(eventIndex)] = true;
  flags.isOpen[static_cast<size_t>(eventIndex)] = true;
  // The test ends the recursion: CheckMainStory calls OnEvent for a chapter, and that inner call
  // goes no further.
  if (charIndex != mainStoryID) CheckMainStory();
  if (customerManager* roster = scriptManager::Get<customerManager>(world()))
    roster->SetIconNewMark();
  // The collection book's entries, where the scene has any, refresh their marks.
  for (const auto& entry : zukan_Customer)
    if (entry) entry->SendMessage(kSetCharaNewMark);
  if (zukanBachan) zukanBachan->SendMessage(kSetNewMark);
}

// The main story adds nothing, as the loop ends at customer 9. Only slots 0 to 9 count, and only
// if the event is open and has lines. Without a roster the sum is 0.
int eventDataManager::StoryPoints() const {
  customerManager* roster = scriptManager::Get<customerManager>(world());
  if (!roster) return 0;
  int sum = 0;
  for (int c = 0; c < customerMax; ++c)
    for (int e = 0; e < customerEventMax; ++e)
      if (isEventOpen(c, e)) sum += roster->GetEventGBP(c, e);
  return sum;
}

// One call can open several chapters: with needGBP of 10, 20 and 30 and 25 points, the first two
// open. The points are summed once up front, which holds because opening a chapter does not change
// them.
void eventDataManager::CheckMainStory() {
  customerManager* roster = scriptManager::Get<customerManager>(world());
  if (!roster) return;
  int points = StoryPoints();
  for (int e = 0; e < eventMax; ++e) {
    // Skipping chapters already open keeps them from being marked new and announced again each
    // time a customer event opens.
    if (points < roster->mainEventParam[static_cast<size_t>(e)].needGBP || isOpen(mainStoryID, e))
      continue;
    OnEvent(mainStoryID, e);
    AnnounceMainEvent(e);
  }
}

// The banner of the new chapter, and the grandmother's bubble that plays it.
void eventDataManager::AnnounceMainEvent(int eventIndex) {
  engine::GameObject* canvas = world().Find(kCanvas);
  if (storyInfo && canvas) {
    engine::GameObject* banner = world().Instantiate(storyInfo.get(), canvas);
    if (engine::GameObject* label = banner->FindDescendant(kStoryTitleLabel))
      if (auto* text = label->GetComponent<engine::Text>())
        text->text = GetTitle(mainStoryID, eventIndex);
  } else {
    engine::Log::Warning("物語の知らせ（storyInfo）を出せません: ひな形か Canvas がありません");
  }
  // The bubble does not depend on the banner: it is tried even when the banner could not be made.
  engine::GameObject* grandma = world().Find(kBachan);
  if (bachan* hana = grandma ? grandma->GetComponent<bachan>() : nullptr) {
    hana->CreateStoryHukidashi();
  } else if (!warnedNoBachan_) {
    warnedNoBachan_ = true;
    engine::Log::Info("bachanがいないため、物語の吹き出しを出しません。");
  }
}

// Newness is read once at the start and steers the pause, its undoing and the skip button alike.
// Replaying an event already seen leaves the pause flag untouched.
void eventDataManager::StartEvent(int charID, int eventID) {
  bool fresh = isNew(charID, eventID);
  if (fresh) classWide(world()).bachan.isStoryStop = true;
  engine::GameObject* canvas = world().Find(kCanvas);
  EventManager* player = nullptr;
  engine::GameObject* object = nullptr;
  if (eventManager && canvas) {
    object = world().Instantiate(eventManager.get(), canvas);
    player = object->GetComponent<EventManager>();
  }
  if (!player) {
    // The diner must never stay frozen behind a conversation that cannot be shown.
    if (object) world().DestroyImmediate(object);
    if (fresh) classWide(world()).bachan.isStoryStop = false;
    engine::Log::Error(
        "会話を表示できません（会話のひな形か Canvas がありません）。物語の一時停止を解きます。");
    return;
  }
  // The skip button is hidden on a first viewing; a replay leaves it as the template has it.
  if (fresh)
    if (engine::GameObject* skip = object->FindDescendant(kSkip)) skip->SetActive(false);
  player->SetEventData(charID, eventID);
}

// The first-line lookup only screens out bad ids and empty events. The count then runs over all of
// the character's lines, adding 1 for each match.
int eventDataManager::GetEventLength(int charID, int eventID) const {
  int first = FirstLine(charID, eventID);
  if (first < 0) return 0;
  int count = 0;
  for (const TALKDATA& line : eventData[static_cast<size_t>(charID)].talks)
    count += line.eventID == eventID;
  return count;
}

// index counts from the event's first line: if event 1 starts at position 2, index 1 reads
// position 3. The upper bound is the end of the character's whole script, not of the event, so
// keep index below GetEventLength.
const eventDataManager::TALKDATA* eventDataManager::Line(int charID, int eventID, int index,
                                                         const char* missingLog) const {
  int first = FirstLine(charID, eventID);
  const auto* talks = first >= 0 ? &eventData[static_cast<size_t>(charID)].talks : nullptr;
  // talks is null when first is negative; testing first beforehand keeps it from being
  // dereferenced.
  if (first >= 0 && index >= 0 && static_cast<size_t>(first + index) < talks->size())
    return &(*talks)[static_cast<size_t>(first + index)];
  engine::Log::Error(missingLog);
  engine::Log::DebuggerBreak();
  return nullptr;
}

std::string eventDataManager::GetTalker(int charID, int eventID, int index) const {
  const TALKDATA* line = Line(charID, eventID, index, kTalkerMissing);
  return line ? line->talker : kNull;
}

std::string eventDataManager::GetMessage(int charID, int eventID, int index) const {
  const TALKDATA* line = Line(charID, eventID, index, kMessageMissing);
  return line ? line->message : kNull;
}

std::string eventDataManager::GetEmote(int charID, int eventID, int index) const {
  const TALKDATA* line = Line(charID, eventID, index, kEmoteMissing);
  return line ? line->face : kNull;
}

// A linear search in which the first matching entry wins.
std::string eventDataManager::GetTitle(int charID, int eventID) const {
  for (const EVENTNAME& name : eventName)
    if (name.costomerID == charID && name.eventID == eventID) return name.title;
  return kNull;
}

// Counts up from 0 to the first gap: events 0, 1, 2 and 4 give 2. A character without event 0, or
// an invalid one, gives -1.
int eventDataManager::GetLastEvent(int charID) const {
  int e = 0;
  while (e < eventMax && isEventExist(charID, e)) ++e;
  return e - 1;
}

bool eventDataManager::isLastEvent(int charID, int eventID) const {
  return eventID == GetLastEvent(charID);
}

// Goes through OnEvent, so each event is also marked new and main-story chapters open as the
// points mount up. It covers slots above customerEventMax too, which earn no points.
void eventDataManager::OpenAllEvent() {
  for (int c = 0; c < customerMax; ++c)
    for (int e = 0; e < eventMax; ++e) OnEvent(c, e);
}
