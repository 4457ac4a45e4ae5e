#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/RandomEntry.h"
#include "customers/CustomerTypes.h"
#include "customers/baseCustomer.h"
#include "customers/customerManager.h"
#include "customers/eatTimer.h"
#include "engine/SceneFile.h"
#include "engine/ui/UiTypes.h"
#include "food/StockWorld.h"
#include "food/tableFood.h"
#include "story/StoryTypes.h"

// The customers' own scene file (roster, floor, customer, gauge and dish templates) on top of
// the counter's world. The bubbles, doors and coin of other files are stand-ins that write
// down what they are told.
class VisitWorld : public StockWorld {
 protected:
  VisitWorld() {
    namespace fs = std::filesystem;
    for (const char* sheet : {"customer.tsv", "eventOpen.tsv"})
      fs::copy_file(fs::path(DINER_RUNTIME) / "data" / sheet, data_.Path() / "data" / sheet,
                    fs::copy_options::overwrite_existing);
    fs::create_directories(data_.Path() / "assets/textures");
    fs::copy(fs::path(DINER_RUNTIME) / "assets/textures/CHAR",
             data_.Path() / "assets/textures/CHAR", fs::copy_options::recursive);
  }

  void SetUp() override {
    StockWorld::SetUp();
    BuildFloor();
  }

  // The next start of the app on the same store: the counter, the stock and the floor again.
  void Reopen() {
    Restart();
    Build();
    BuildFloor();
    stock_->Load();
  }

  // Only `place` is free, so the next customer takes it.
  void OnlyPlace(int place) {
    roster_->enablePlace.fill(false);
    roster_->EnablePlace(place);
  }

  // A customer seated at `place` at once, as one who came while the app was away.
  baseCustomer* Seated(int place) {
    OnlyPlace(place);
    roster_->CreateBackGroundCustomer(1);
    return Visits().back();
  }

  std::vector<baseCustomer*> Visits() {
    std::vector<baseCustomer*> found;
    for (engine::GameObject* o : world().FindGameObjectsWithTag(customerManager::kCustomerTag))
      if (auto* c = o->GetComponent<baseCustomer>(); c && !c->removed()) found.push_back(c);
    return found;
  }

  // Serves dish `id` of `visit`'s slot as a tap on its order icon does.
  void Serve(baseCustomer& visit, int slot) {
    visit.isSitEat = true;
    std::string point =
        "foodposition" + std::to_string(visit.placeIndex + 1) + "_" + std::to_string(slot + 1);
    foods_->SetTableFood(world().Find(point), visit.foodID[static_cast<size_t>(slot)],
                         visit.gameObject(), false, 0);
  }

  eatTimer* Gauge(const baseCustomer& visit) {
    return visit.timer ? visit.timer->GetComponent<eatTimer>() : nullptr;
  }

  // A press and its release at a point of the canvas.
  void Tap(engine::Vec2 at) {
    engine::Vec2 screen{at.x + 320, 568 - at.y};
    world().input().QueuePointerDown(screen);
    world().input().QueuePointerUp(screen);
  }

  engine::Vec3 At(const char* name) { return world().Find(name)->position(); }

  long Children(engine::GameObject* parent, const std::string& name) {
    long n = 0;
    for (engine::GameObject* c : parent->children()) n += c->name() == name && !c->destroyed();
    return n;
  }

  customerManager* roster_ = nullptr;
  MessageLog* doorA_ = nullptr;
  MessageLog* doorB_ = nullptr;
  std::map<std::string, engine::GameObject*> templates_;

 private:
  void BuildFloor() {
    canvas_->size = {640, 1136};
    Object(baseCustomer::kTimerGrp, canvas_);
    Add<RandomEntry>("randomEntry2");
    auto door = [](MessageLog& m) { m.plain = {"Open", "Close"}; };
    doorA_ = Add<MessageLog>("BG_02", door);
    doorB_ = Add<MessageLog>("BG_04", door);
    std::ifstream in(std::filesystem::path(DINER_RUNTIME) / "data" / "scenes" / "main" /
                     "35-customers.json");
    auto floor = nlohmann::json::parse(in, nullptr, true, true);
    auto others = nlohmann::json::parse(R"({"templates": [
      {"name": "foodRequest", "components": [{"type": "MessageLog"}]},
      {"name": "payHukidashi"}, {"name": "TalkHukidashi"}, {"name": "coinObj"}],
      "objects": [{"name": "InputManager", "depthSorted": true},
                  {"name": "templateProbe", "components": [{"type": "TemplateProbe"}]}]})");
    engine::ComponentTypes types;
    engine::AddEngineTypes(types);
    AddCustomerTypes(types);
    AddStoryTypes(types);  // the diner's story bubble template
    types.Add("MessageLog", [](engine::GameObject& o, engine::Config&, engine::SceneLinks&) {
      o.AddComponentConfigured<MessageLog>([](MessageLog& m) { m.numbers = {"SetRequest"}; });
    });
    types.Add("TemplateProbe",
              [this](engine::GameObject&, engine::Config&, engine::SceneLinks& links) {
                for (const char* name : {"customer", "tableFood", "eatTimerObj"})
                  links.Object(
                      name, [this, name](engine::GameObject* o) { templates_[name] = o; }, "probe");
              });
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::BuildScene(world(), {{"35-customers.json", floor}, {"others.json", others}},
                                   types, errors))
        << (errors.empty() ? "" : errors.front());
    foods_->tableFood = templates_.at("tableFood");
    roster_ = world().Find("customerManager")->GetComponent<customerManager>();
    roster_->Load();
    // Customers come only when a test makes them.
    roster_->isFirstCostomer = false;
    roster_->spanMin = roster_->spanMax = 1e6f;
  }
};
