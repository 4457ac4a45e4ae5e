// What the story progress shows to the scenario runner and the debug panel.
#include "story/eventDataManager.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Inspector.h"
#include "engine/World.h"

namespace {

// "C E": a character 0..10 and an event 0..13.
std::string ParseEvent(const std::vector<std::string>& a, int* c, int* e) {
  // The order of the tests matters: the size check guards a[0] and a[1], and the ranges are tested
  // only after both numbers have been parsed.
  if (a.size() != 2 || !engine::ParseIntArg(a[0], c) || !engine::ParseIntArg(a[1], e) || *c < 0 ||
      *c >= eventDataManager::charMax || *e < 0 || *e >= eventDataManager::eventMax)
    return "wants a character 0..10 and an event 0..13";
  // An empty string means the arguments are good; any other text is the complaint.
  return "";
}

}  // namespace

void eventDataManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  // The flags as play sees them: an event without lines counts as neither open nor new.
  inspector.AddSnapshot("events", this, [this] {
    // Both tables have one row per character and one column per event, so isOpen[10][0] is the
    // first main-story event.
    nlohmann::json open = nlohmann::json::array();
    nlohmann::json fresh = nlohmann::json::array();
    for (int c = 0; c < charMax; ++c) {
      nlohmann::json openRow = nlohmann::json::array();
      nlohmann::json newRow = nlohmann::json::array();
      for (int e = 0; e < eventMax; ++e) {
        openRow.push_back(isEventOpen(c, e));
        newRow.push_back(isNew(c, e));
      }
      open.push_back(openRow);
      fresh.push_back(newRow);
    }
    return nlohmann::json{{"isOpen", open}, {"isNew", fresh}, {"storyPoints", StoryPoints()}};
  });
  // Wraps a member function taking a character and an event as a command. The inner lambda copies
  // this and run, because it is called after RegisterInspection has returned and its locals are
  // gone.
  auto eventCommand = [&](const char* name, void (eventDataManager::*run)(int, int)) {
    inspector.AddCommand(std::string("eventDataManager.") + name, this,
                         std::string("eventDataManager.") + name + " C E",
                         [this, run](const std::vector<std::string>& a) {
                           int c = 0;
                           int e = 0;
                           std::string problem = ParseEvent(a, &c, &e);
                           // Bad arguments run nothing, and the complaint is handed back as the
                           // command's answer.
                           if (problem.empty()) (this->*run)(c, e);
                           return problem;
                         });
  };
  eventCommand("OnEvent", &eventDataManager::OnEvent);
  eventCommand("StartEvent", &eventDataManager::StartEvent);
  eventCommand("deleteNew", &eventDataManager::deleteNew);
  // Registered as an action, as it takes no arguments to parse.
  inspector.AddAction("eventDataManager.OpenAllEvent", this, [this] { OpenAllEvent(); });
}
