#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CoreTypes.h"
#include "core/CoreWorld.h"
#include "core/PreferenceStore.h"
#include "core/gameManager.h"
#include "engine/GameObject.h"
#include "engine/PlatformPrefs.h"
#include "engine/SceneFile.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/UiTypes.h"
#include "food/FoodTypes.h"
#include "food/cookPointManager.h"
#include "guidance/GuidanceTypes.h"
#include "presentation/PresentationTypes.h"
#include "shop/ShopTypes.h"
#include "shop/shopLvManager.h"

// The game's own shop and fever scene files on the built game's data, with what it expects of the
// rest of the main scene: texts, sound, the top bar, the controller and the cook points. The
// effects and the equipment are stand-ins that write down what they hear. The store lives in a
// fresh data folder.
class ShopWorld : public ::testing::Test {
 protected:
  // Thirty steps make one second of game time, so Frames(10) is a third of a second.
  static constexpr float kFrame = 1 / 30.f;
  static constexpr const char* kShopScene = "/data/scenes/main/25-shop.json";
  static constexpr const char* kFeverScene = "/data/scenes/main/26-fever.json";
  // The cook points start at 15 here, the base from which the tests count one more per level
  // gained.
  static constexpr const char* kAround = R"({"objects": [
    {"name": "localizeManager", "components": [{"type": "localizeManager"}]},
    {"name": "SoundManager", "components": [{"type": "SoundManager"}]},
    {"name": "Canvas", "size": [640, 1136], "children": [
      {"name": "TopBar", "position": [0, 508], "size": [640, 120]},
      {"name": "TimerGrp"}]},
    {"name": "gameManager", "components": [{"type": "gameManager", "coinObj": "coinObj",
      "feverTemplate": "fever", "coinBurstTemplate": "coinBurst"}]},
    {"name": "cookPointManager", "components": [{"type": "cookPointManager", "lifeMax": 15, "lifeNow": 15}]}
  ]})";

  ShopWorld() {
    // The preferences and the world share the same temporary folder, so what one test saves does
    // not reach the next.
    prefs_ = std::make_unique<engine::PlatformPrefs>(data_.Path());
    engine::Platform platform;
    platform.clock = &clock_;
    platform.runtimeDir = DINER_RUNTIME;
    platform.prefs = prefs_.get();
    platform.dataFolder = data_.Path();
    platform.deviceId = "5eed0000";
    world_ = std::make_unique<engine::World>(std::move(platform));
    effects = world_->CreateObject("effectManager")
                  ->AddComponentConfigured<MessageLog>(
                      [](MessageLog& m) { m.numbers = {"EntryEffect"}; });
    equipment =
        world_->CreateObject("buildManager")->AddComponentConfigured<MessageLog>([](MessageLog& m) {
          m.plain = {"isNew"};
        });
  }
  // The world goes first, while the clock, the preferences and the data folder it was given still
  // exist.
  ~ShopWorld() override { world_.reset(); }
  PreferenceStore& store() { return PreferenceStore::Of(*world_); }

  // Builds the shop scene file (with `shopEdit` applied to its first object's component, to
  // try other configured values); the problems found are returned.
  std::vector<std::string> Build(const std::function<void(nlohmann::json&)>& shopEdit = {}) {
    engine::ComponentTypes types;
    engine::AddEngineTypes(types);
    AddCoreTypes(types);
    AddFoodTypes(types);
    AddGuidanceTypes(types);
    AddPresentationTypes(types);
    AddShopTypes(types);
    nlohmann::json shop = SceneFile(kShopScene);
    // The edit works on the parsed copy, so the scene file on disk stays as it is and the next
    // Build reads the original values.
    if (shopEdit) shopEdit(shop["objects"][0]["components"][0]);
    std::vector<engine::SceneFilePart> parts{{"around", nlohmann::json::parse(kAround)},
                                             {"25-shop.json", shop},
                                             {"26-fever.json", SceneFile(kFeverScene)}};
    std::vector<std::string> errors;
    engine::BuildScene(*world_, parts, types, errors);
    // With errors the pointers keep their earlier values, null if no build has succeeded; the
    // caller has to look at the returned list first.
    if (errors.empty()) {
      game = world_->Find("gameManager")->GetComponent<gameManager>();
      shop_ = world_->Find("shopLvManager")->GetComponent<shopLvManager>();
      cookPoints = world_->Find("cookPointManager")->GetComponent<cookPointManager>();
    }
    return errors;
  }
  static nlohmann::json SceneFile(const char* path) {
    std::ifstream file(std::string(DINER_RUNTIME) + path);
    // The last two arguments make malformed input throw and let the scene files contain comments.
    return nlohmann::json::parse(file, nullptr, true, true);
  }
  void BuildOrFail() {
    // Every problem becomes a failure of its own, so one run lists them all.
    for (const std::string& e : Build()) ADD_FAILURE() << e;
    Frames(1);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_->Step(kFrame);
  }
  engine::World& world() { return *world_; }
  // Hands over the sounds played since the last call and empties the list, so a second call right
  // after returns nothing.
  std::vector<std::string> Played() { return world_->audio().TakePlayed(); }

  engine::TempFolder data_;
  // Simulated time starts from the same moment in every test, whatever the machine's clock says.
  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  engine::LogCapture log_;
  MessageLog* effects = nullptr;
  MessageLog* equipment = nullptr;
  gameManager* game = nullptr;
  shopLvManager* shop_ = nullptr;
  cookPointManager* cookPoints = nullptr;

 private:
  // Declared after the folder and the clock they use, so that they are also destroyed before them.
  std::unique_ptr<engine::PlatformPrefs> prefs_;
  std::unique_ptr<engine::World> world_;
};
