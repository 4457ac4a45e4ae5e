#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CoreWorld.h"
#include "core/RandomEntry.h"
#include "customers/customerManager.h"
#include "engine/SceneConfig.h"
#include "story/eventDataManager.h"

// Stands in for the customer object: when it starts it takes who it is and its place from the
// roster, as an arriving customer does; it writes down what the roster tells it.
class VisitProbe : public engine::Behaviour<VisitProbe> {
 public:
  customerManager* roster = nullptr;
  int id = -1;
  int placeIndex = -1;
  std::vector<std::string> told;

  void Start() override {
    if (!told.empty()) return;  // restored or seated in the background: not a new arrival
    id = roster->ChoiceCustomer(7);
    placeIndex = roster->CalcCustomerPosition(id);
  }

 protected:
  void RegisterMessages(engine::MessageTable& table) override {
    table.OnInt(customerManager::kLoadMessage,
                [this](int i) { told.push_back("Load:" + std::to_string(i)); });
    table.OnInt(customerManager::kBackGroundStartMessage, [this](int d) {
      told.push_back("BackGroundStart:" + std::to_string(d));
      id = roster->ChoiceCustomer(d);
      placeIndex = roster->CalcCustomerPosition(id);
    });
    table.On(customerManager::kOnIsBackGroundCustomerMessage,
             [this] { told.push_back("OnIsBackGroundCustomer"); });
  }
};

// The roster on the real sheets (copied into the world's runtime folder, where a test may
// replace them), its two pickers, the parent of customers and a customer template.
class CustomerWorld : public CoreWorld {
 protected:
  CustomerWorld() {
    namespace fs = std::filesystem;
    fs::create_directories(data_.Path() / "data");
    for (const char* sheet : {"customer.tsv", "eventOpen.tsv", "eventTitle.tsv"})
      fs::copy_file(fs::path(DINER_RUNTIME) / "data" / sheet, data_.Path() / "data" / sheet,
                    fs::copy_options::overwrite_existing);
    fs::create_directories(data_.Path() / "assets/textures");
    fs::copy(fs::path(DINER_RUNTIME) / "assets/textures/CHAR",
             data_.Path() / "assets/textures/CHAR", fs::copy_options::recursive);
    // No story until a test writes one.
    for (int c = 2; c < eventDataManager::charMax; ++c) WriteScript(c, 0);
  }

  // Character c's script: `events` events of one line each.
  void WriteScript(int c, int events) {
    std::ofstream sheet(data_.Path() / "data" / ("eventData" + std::to_string(c - 1) + ".tsv"));
    sheet << "eventID\tface\ttalker\tmessage\n";
    for (int e = 1; e <= events; ++e) sheet << e << "\t普通\t婆\tline " << e << "\n";
  }

  // Customer c's story has `events` events; the first `openCount` of them are open. The flags
  // of the other characters stay as they are.
  void Story(int c, int events, int openCount) {
    auto saved = story_->eventOpen;
    WriteScript(c, events);
    story_->Load();
    story_->eventOpen = saved;
    for (int e = 0; e < eventDataManager::eventMax; ++e)
      story_->eventOpen[c].isOpen[e] = e < openCount;
  }

  // The open events of customer c, in order ("2:0").
  std::vector<std::string> Opened(int c) const {
    std::vector<std::string> opened;
    for (int e = 0; e < eventDataManager::eventMax; ++e)
      if (story_->isOpen(c, e)) opened.push_back(std::to_string(c) + ":" + std::to_string(e));
    return opened;
  }

  void UseSheet(const char* runtimeName, const char* fixture) {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(DINER_FIXTURES) / "customers" / fixture,
                  data_.Path() / "data" / runtimeName, fs::copy_options::overwrite_existing);
  }

  // The manager as the scene file configures it, loaded as the controller loads it.
  customerManager& Roster(const std::string& configJson = R"({"enablePlace": [0, 1, 2, 3]})",
                          bool withTemplate = true) {
    Add<RandomEntry>("randomEntry");
    Add<RandomEntry>("randomEntry2");
    Object(customerManager::kInputManager);
    mark_ = Object("zukanNewMark");
    story_ = Add<eventDataManager>(eventDataManager::kObjectName);
    nlohmann::json entry = nlohmann::json::parse(configJson);
    roster_ = Add<customerManager>("customerManager", [&](customerManager& m) {
      std::vector<std::string> errors;
      engine::Config config(entry, "test", errors);
      engine::SceneLinks links;
      m.Configure(config, links);
      EXPECT_TRUE(errors.empty()) << errors.front();
      m.zukanNewMark = mark_;
    });
    if (withTemplate) {
      engine::GameObject* customer = world().CreateTemplate("customer");
      customer->AddComponentConfigured<VisitProbe>([this](VisitProbe& p) { p.roster = roster_; });
      roster_->customerObject = customer;
    }
    story_->Load();
    roster_->Load();
    return *roster_;
  }

  std::vector<VisitProbe*> Visits() {
    std::vector<VisitProbe*> found;
    for (engine::GameObject* o : world().FindGameObjectsWithTag(customerManager::kCustomerTag))
      found.push_back(o->GetComponent<VisitProbe>());
    return found;
  }

  RandomEntry& MainPicker() { return *world().Find("randomEntry")->GetComponent<RandomEntry>(); }

  eventDataManager* story_ = nullptr;
  customerManager* roster_ = nullptr;
  engine::GameObject* mark_ = nullptr;
};
