#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreWorld.h"
#include "core/RandomEntry.h"
#include "core/gameManager.h"
#include "engine/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "food/FoodTypes.h"
#include "food/cookPointManager.h"
#include "food/cookWindow.h"
#include "food/foodListContent.h"
#include "food/foodManager.h"
#include "food/foodNode.h"
#include "food/foodStockManager.h"
#include "food/foodTimer.h"
#include "presentation/PresentationTypes.h"
#include "presentation/SoundManager.h"
#include "presentation/baseMenuIcon.h"
#include "presentation/localizeManager.h"

// The dish list and the cook window as the game's scene files make them, over the real counter
// and catalogue: the canvas with its "window" layer, the game controller (not started: money
// and the fever flag), cook points, the sound manager, the UI texts and a food menu icon. The
// notice board writes down the floating messages it is asked for.
class FoodWindowWorld : public CoreWorld {
 protected:
  FoodWindowWorld() {
    namespace fs = std::filesystem;
    fs::create_directories(data_.Path() / "data");
    for (const char* sheet : {"foodParam.tsv", "foodLevel.tsv", "localizeText.tsv"})
      fs::copy_file(fs::path(DINER_RUNTIME) / "data" / sheet, data_.Path() / "data" / sheet,
                    fs::copy_options::overwrite_existing);
    // The generated pictures, so that a test can tell which one an image shows.
    fs::create_directory_symlink(fs::path(DINER_RUNTIME) / "assets", data_.Path() / "assets");
  }

  void SetUp() override { Build(); }

  // The scene of one start of the app; Restart() followed by Build() is the next start.
  void Build() {
    engine::GameObject* canvas = Object("Canvas");
    Object(foodStockManager::kCounterDishes, Object("diner", canvas));
    Object("window", canvas);
    game_ = Add<gameManager>("gameManager");
    game_->SetEnabled(false);
    foods_ = Add<foodManager>("foodManager");
    foods_->Load();
    for (size_t id = 0; id < foods_->foodTexture.size(); ++id) {
      char number[24];
      std::snprintf(number, sizeof number, "%02zu", id);
      foods_->foodTexture[id] = world().resources().Texture(std::string("FOOD/food") + number);
      foods_->foodNameSprite[id] = world().resources().GetSprite(std::string("FOOD/name") + number);
    }
    points_ = Add<cookPointManager>("cookPointManager");
    Add<RandomEntry>("randomEntry");
    Add<localizeManager>("localizeManager");
    Add<SoundManager>("SoundManager");
    notices_ = Add<MessageLog>("infomationManager", [](MessageLog& m) {
      m.plain = {"CreateNoSpaceInfo", "CreateNoMoneyInfo", "CreateNoLifeInfo"};
    });
    BuildScene();
    stock_ = world().Find(foodStockManager::kObjectName)->GetComponent<foodStockManager>();
    icon_ = world().Find("menuFood")->GetComponent<baseMenuIcon>();
    world().audio().TakePlayed();
  }

  // The food icon's tap: the dish list opens under "window".
  engine::GameObject* OpenList() {
    icon_->OnClick();
    Run(1);
    return world().Find("foodList(Clone)");
  }
  foodListContent* List() {
    return world().Find("foodListContent")->GetComponent<foodListContent>();
  }
  engine::GameObject* Row(int id) { return List()->objList[static_cast<size_t>(id)].get(); }
  // The dishes of the rows shown, top to bottom.
  std::vector<int> ShownRows() {
    std::vector<int> ids;
    for (engine::GameObject* row : world().Find("foodListContent")->children())
      if (row->activeSelf()) ids.push_back(row->GetComponent<foodNode>()->ID);
    return ids;
  }
  // The texture an image shows ("UI/row"), "" for none.
  static std::string Picture(const engine::Image* image) {
    return image && image->sprite.valid() ? image->sprite.texture->name : "";
  }
  // A dish's cook window, as a tap on its row or on its counter slot opens it.
  cookWindow* OpenCookWindow(int id) {
    engine::GameObject* window =
        world().Instantiate(CookWindowTemplate(), world().Find("FoodDetail"));
    window->SendMessage(cookWindow::kSetFoodID, id);
    Run(1);
    return window->GetComponent<cookWindow>();
  }

  // Press and release, on two frames, at the centre of an object, through the real input.
  void Tap(const engine::GameObject* o) {
    engine::Vec2 at = o->WorldRect().Center();
    engine::Vec2 screen{at.x + 320, 568 - at.y};
    world().input().QueuePointerDown(screen);
    Run(1);
    world().input().QueuePointerUp(screen);
    Run(1);
  }
  void Tap(const std::string& name) {
    engine::GameObject* o = world().Find(name);
    ASSERT_NE(o, nullptr) << name;
    Tap(o);
  }
  void Back() {
    world().input().QueueBackKey();
    Run(1);
  }

  // The button clicks played since the last call ("BUTTON_OK", "BUTTON_CANCEL"); the kitchen's
  // own sounds are left out.
  std::vector<std::string> Clicks() {
    std::vector<std::string> names;
    for (const std::string& clip : world().audio().TakePlayed())
      if (clip.starts_with("SE/BUTTON_")) names.push_back(clip.substr(3));
    return names;
  }
  int Count(const std::string& name) {
    int n = 0;
    world().VisitActive([&](engine::GameObject* o) {
      n += o->name() == name;
      return true;
    });
    return n;
  }

  // One catalogue entry's progress and price, as a test needs it.
  foodManager::PARAM& Dish(int id) { return foods_->foodParam[static_cast<size_t>(id)]; }

  gameManager* game_ = nullptr;
  foodManager* foods_ = nullptr;
  cookPointManager* points_ = nullptr;
  foodStockManager* stock_ = nullptr;
  baseMenuIcon* icon_ = nullptr;
  MessageLog* notices_ = nullptr;

 private:
  engine::GameObject* CookWindowTemplate() {
    return icon_->gameObject()->GetComponent<TemplateHolder>()->cookWindow.get();
  }

  // Holds the cook window's template for the tests (templates are never found by name).
  class TemplateHolder : public engine::Behaviour<TemplateHolder> {
   public:
    engine::Ref<engine::GameObject> cookWindow;
  };

  static nlohmann::json Read(const char* file) {
    std::ifstream in(std::filesystem::path(DINER_RUNTIME) / "data" / "scenes" / "main" / file);
    return nlohmann::json::parse(in, nullptr, true, true);
  }

  void BuildScene() {
    nlohmann::json icon = nlohmann::json::parse(R"({"objects": [{"name": "menuFood", "components": [
        {"type": "baseMenuIcon", "iconType": "FOOD", "openWindow": "foodList"},
        {"type": "TemplateHolder", "cookWindow": "cookWindow"}]}]})");
    engine::ComponentTypes types;
    engine::AddEngineTypes(types);
    AddFoodTypes(types);
    AddPresentationTypes(types);
    types.Add("TemplateHolder",
              [](engine::GameObject& o, engine::Config& c, engine::SceneLinks& links) {
                o.AddComponentConfigured<TemplateHolder>([&](TemplateHolder& h) {
                  std::string name;
                  c.Read("cookWindow", name);
                  links.Object(
                      name, [&h](engine::GameObject* t) { h.cookWindow = t; }, c.where());
                });
              });
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::BuildScene(world(),
                                   {{"21-stock.json", Read("21-stock.json")},
                                    {"50-foodwindows.json", Read("50-foodwindows.json")},
                                    {"icon.json", icon}},
                                   types, errors))
        << (errors.empty() ? "" : errors.front());
  }
};
