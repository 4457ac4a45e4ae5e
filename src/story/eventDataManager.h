#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ControllerCalls.h"
#include "core/gameManager.h"
#include "customers/StoryProgress.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "food/foodTimer.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The story of the game: the conversation script of every story event, the event titles, and
// the player's progress on each event (opened, still new). Characters 0..9 are the customers
// (0 and 1 have no story), 10 the grandmother's own story, whose events open as the story
// points of the opened customer events add up.
class eventDataManager : public engine::Behaviour<eventDataManager>, public StoryProgress {
 public:
  static constexpr int charMax = 11, eventMax = StoryProgress::eventMax,
                       mainStoryID = StoryProgress::mainStoryID;
  // Customer events use slots 0..customerEventMax - 1; the main story all of eventMax.
  static constexpr int customerEventMax = 10;
  static constexpr int customerMax = 10;

  static constexpr const char* kObjectName = controllerCalls::kEventDataManager;
  static constexpr const char* kScriptSheet = "Data/eventData";  // + 1..9
  static constexpr const char* kTitleSheet = "Data/eventTitle";
  static constexpr const char* kCanvas = gameManager::kCanvas;
  static constexpr const char* kBachan = foodTimer::kBachan;
  static constexpr const char* kSkip = "skip";
  // The answer of a script or title lookup that finds nothing.
  static constexpr const char* kNull = "null";
  // What the collection book's entries are told when an event opens.
  static constexpr const char* kSetCharaNewMark = "SetCharaNewMark";
  static constexpr const char* kSetNewMark = "SetNewMark";

  // One line of a script.
  class TALKDATA {
   public:
    int eventID = 0;
    std::string face;
    std::string talker;
    std::string message;
  };
  // Every line of one character, in sheet order; the lines of an event lie together.
  class EVENTDATA {
   public:
    std::vector<TALKDATA> talks;
  };
  struct EVENTOPEN {
    std::array<bool, eventMax> isOpen{};
    std::array<bool, eventMax> isNew{};
  };
  struct EVENTNAME {
    int costomerID = 0;
    int eventID = 0;
    std::string title;
  };

  // Configured: the conversation player, the main-story banner, the collection book's entries.
  engine::Ref<engine::GameObject> eventManager;
  engine::Ref<engine::GameObject> storyInfo;
  std::vector<engine::Ref<engine::GameObject>> zukan_Customer;
  engine::Ref<engine::GameObject> zukanBachan;

  std::array<EVENTDATA, charMax> eventData;
  std::array<EVENTOPEN, charMax> eventOpen;
  std::vector<EVENTNAME> eventName;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;

  // Plays event eventID of character charID; a new one pauses the diner until it closes.
  void StartEvent(int charID, int eventID);

  // Progress queries. The "Exist" and "Open" forms and isNew look at the script too; isOpen
  // and GetIsNewId read the raw flags.
  bool isEventExist(int charID, int eventID) const override;
  bool isEventOpen(int charID, int eventID) const;
  bool isOpen(int charIndex, int eventIndex) const override;
  bool isNew(int charIndex) const override;
  bool isNew(int charIndex, int eventIndex) const override;
  int GetIsNewId(int charIndex) const;
  void deleteNew(int charIndex, int eventIndex);
  bool isThereNew() const override;

  // Opening events: one event (open and new), and the main-story events whose story points
  // are reached.
  void OnEvent(int charIndex, int eventIndex) override;
  void CheckMainStory();

  // The script and the titles. A missing line or title reads "null".
  int GetEventLength(int charID, int eventID) const;
  std::string GetTalker(int charID, int eventID, int index) const;
  std::string GetMessage(int charID, int eventID, int index) const;
  std::string GetEmote(int charID, int eventID, int index) const;
  std::string GetTitle(int charID, int eventID) const;
  int GetLastEvent(int charID) const;
  bool isLastEvent(int charID, int eventID) const;

  // The development panel's shortcut: every customer event open.
  void OpenAllEvent();

  // Called by the game controller only.
  void Save();
  void Load();

  // The story points of every opened customer event together.
  int StoryPoints() const;

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  static bool ValidChar(int c) { return c >= 0 && c < charMax; }
  static bool ValidEvent(int e) { return e >= 0 && e < eventMax; }
  // The position of the first line of event e in c's script, -1 when it has none.
  int FirstLine(int charID, int eventID) const;
  void IndexScripts();
  const TALKDATA* Line(int charID, int eventID, int index, const char* missingLog) const;
  void LoadTitles();
  void LoadScripts(bool reportUntranslated);
  void LoadFlags();
  void AnnounceMainEvent(int eventIndex);
  void RegisterInspection();

  // Where each event's lines start in its script (-1: no lines), kept with the scripts, which
  // are fixed once loaded: the diner asks every frame.
  std::array<std::array<int, eventMax>, charMax> firstLine_{};
  // Logged once: a main-story event opened while the grandmother is not in the diner.
  bool warnedNoBachan_ = false;
};
