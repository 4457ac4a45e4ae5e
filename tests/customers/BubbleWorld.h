#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/gameManager.h"
#include "customers/CustomerTypes.h"
#include "customers/bachan.h"
#include "customers/baseCustomer.h"
#include "engine/SceneFile.h"
#include "engine/ui/UiTypes.h"
#include "food/StockWorld.h"
#include "food/tableFood.h"
#include "story/StoryTypes.h"

// The diner's own scene file of doors, grandmother and bubbles on top of the counter's world
// (catalogue, stock, cooking queue, sound). Customers are real visit components that stand
// still (not enabled), so a test sets what their bubbles read.
class BubbleWorld : public StockWorld {
 protected:
  BubbleWorld() {
    namespace fs = std::filesystem;
    fs::create_directories(data_.Path() / "assets/textures");
    for (const char* folder : {"BACHAN", "UI", "BG"})
      fs::copy(fs::path(DINER_RUNTIME) / "assets/textures" / folder,
               data_.Path() / "assets/textures" / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  void SetUp() override {
    StockWorld::SetUp();
    // The counter's world writes down what the grandmother is told; the real one comes here.
    grandma_->gameObject()->SetActive(false);
    floor_ = Object(customerManager::kInputManager, world().Find("diner"));
    engine::GameObject* dish = world().CreateTemplate("tableFood");
    dish->AddComponent<tableFood>();
    foods_->tableFood = dish;
    BuildDiner();
    cook_ = world().Find(bachan::kObjectName)->GetComponent<bachan>();
  }

  // A seated customer at `place` whose slots hold `foodID`, `eatNum` of them served.
  baseCustomer* Customer(int place, std::array<int, 3> foodID, int eatNum = 0) {
    engine::GameObject* o = Object("customer(Clone)", floor_);
    o->localPosition = {0, 100, 0};
    auto* visit = o->AddComponentConfigured<baseCustomer>([&](baseCustomer& c) {
      c.placeIndex = place;
      c.foodID = foodID;
      c.eatNum = eatNum;
      c.state = baseCustomer::STATE::SITWAIT;
      c.isRequest = true;
    });
    visit->SetEnabled(false);
    for (int slot = 1; slot <= 3; ++slot) {
      std::string point = "foodposition" + std::to_string(place + 1) + "_" + std::to_string(slot);
      if (!world().Find(point)) Object(point, floor_)->localPosition = {10.f * slot, 80, 0};
    }
    return visit;
  }

  // A copy of one of the scene file's templates attached to `parent`.
  engine::GameObject* Bubble(const char* templateName, engine::GameObject* parent) {
    return world().Instantiate(templates_.at(templateName), parent);
  }

  std::vector<std::string> Played() { return world().audio().TakePlayed(); }
  bool PlayedClip(const std::vector<std::string>& played, const std::string& clip) {
    return std::find(played.begin(), played.end(), clip) != played.end();
  }

  // A press and its release at a point of the canvas (its centre is the screen's centre).
  void Tap(engine::Vec2 at) {
    engine::Vec2 screen{at.x + 320, 568 - at.y};
    world().input().QueuePointerDown(screen);
    world().input().QueuePointerUp(screen);
    Run(2);
  }
  // At the centre of its rectangle, or at its position when it has none (as the runner taps).
  void Tap(engine::GameObject* o) {
    Tap(o->size.x > 0 || o->size.y > 0 ? o->WorldRect().Center() : o->position().xy());
  }

  engine::GameObject* floor_ = nullptr;
  bachan* cook_ = nullptr;
  std::map<std::string, engine::GameObject*> templates_;

 private:
  void BuildDiner() {
    std::ifstream in(std::filesystem::path(DINER_RUNTIME) / "data" / "scenes" / "main" /
                     "36-diner.json");
    auto diner = nlohmann::json::parse(in, nullptr, true, true);
    // The templates are reached the way the game reaches them: by name, from a component.
    nlohmann::json names = nlohmann::json::array();
    for (const auto& t : diner["templates"]) names.push_back(t["name"]);
    // The layers of the diner the file hangs its objects under, as the core scene file has them.
    nlohmann::json probe = nlohmann::json::parse(
        R"({"objects": [{"name": "templateProbe", "components": [{"type": "TemplateProbe"}]},
                                                                 {"name": "dinerWall"}, {"name": "kitchen"}, {"name": "diner"}]})");
    probe["objects"][0]["components"][0]["names"] = names;
    engine::ComponentTypes types;
    engine::AddEngineTypes(types);
    AddCustomerTypes(types);
    AddStoryTypes(types);  // the diner's story bubble template
    types.Add("TemplateProbe",
              [this](engine::GameObject&, engine::Config& config, engine::SceneLinks& links) {
                std::vector<std::string> wanted;
                config.Read("names", wanted);
                for (const std::string& name : wanted)
                  links.Object(
                      name, [this, name](engine::GameObject* o) { templates_[name] = o; }, "probe");
              });
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::BuildScene(world(), {{"36-diner.json", diner}, {"probe.json", probe}},
                                   types, errors))
        << (errors.empty() ? "" : errors.front());
  }
};
