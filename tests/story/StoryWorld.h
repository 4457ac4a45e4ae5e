#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreWorld.h"
#include "customers/bachan.h"
#include "customers/customerManager.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "presentation/PresentationTypes.h"
#include "story/EventManager.h"
#include "story/StoryTypes.h"
#include "story/eventDataManager.h"
#include "story/messageFace.h"

// The story on the real sheets (copied into the world's runtime folder, where a test may
// replace a script), with the roster, "Canvas", and the story's scene files as the game
// builds them: the eventDataManager object, the conversation player and its templates, the
// wish strips and the ending (whose review prompt is a bare one).
class StoryWorld : public CoreWorld {
 protected:
  static constexpr int kMain = eventDataManager::mainStoryID;
  // 8 events; the sixth waits for 卵焼き (dish 31); favourites 31, 28, 15
  static constexpr int kOsamu = 2;

  StoryWorld() {
    namespace fs = std::filesystem;
    fs::create_directories(data_.Path() / "data");
    for (const auto& entry : fs::directory_iterator(fs::path(DINER_RUNTIME) / "data"))
      if (entry.path().extension() == ".tsv")
        fs::copy_file(entry.path(), data_.Path() / "data" / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    fs::create_directories(data_.Path() / "assets/textures");
    for (const char* folder : {"CHAR", "FACE", "UI"})
      fs::copy(fs::path(DINER_RUNTIME) / "assets/textures" / folder,
               data_.Path() / "assets/textures" / folder, fs::copy_options::recursive);
  }

  // Replaces the script of character c (2..10): rows of "event<TAB>face<TAB>talker<TAB>message".
  void WriteScript(int c, const std::vector<std::string>& rows) {
    std::ofstream sheet(data_.Path() / "data" / ("eventData" + std::to_string(c - 1) + ".tsv"));
    sheet << "eventID\tface\ttalker\tmessage\n";
    for (const std::string& row : rows) sheet << row << "\n";
  }

  // Builds the scene and loads the story and the roster as the controller does.
  eventDataManager& Story() {
    canvas_ = Object("Canvas");
    roster_ = Add<customerManager>("customerManager", [](customerManager& m) {
      nlohmann::json entry = nlohmann::json::parse(R"({"enablePlace": [0, 1, 2, 3],
        "customerFace": ["FACE/face00", "FACE/face01", "FACE/face02", "FACE/face03", "FACE/face04", "FACE/face05",
                         "FACE/face06", "FACE/face07", "FACE/face08", "FACE/face09", "FACE/face10"],
        "paramList": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"name": "幸吉"}]})");
      std::vector<std::string> errors;
      engine::Config config(entry, "test", errors);
      engine::SceneLinks links;
      m.Configure(config, links);
      EXPECT_TRUE(errors.empty()) << errors.front();
    });
    engine::ComponentTypes types;
    engine::AddEngineTypes(types);
    AddPresentationTypes(types);
    AddStoryTypes(types);
    std::vector<std::string> errors;
    std::vector<engine::SceneFilePart> parts;
    for (const char* name : {"60-story.json", "65-wishes.json"}) {
      std::ifstream file(std::filesystem::path(DINER_RUNTIME) / "data/scenes/main" / name);
      parts.push_back({name, nlohmann::json::parse(file, nullptr, true, true)});
    }
    // The ending leads to the review prompt, which the windows' scene file holds.
    parts.push_back({"review", nlohmann::json::parse(R"({"templates": [{"name": "ReviewWindow",
        "components": [{"type": "ReviewWindow"}]}]})")});
    EXPECT_TRUE(engine::BuildScene(world(), parts, types, errors)) << errors.front();
    story_ = world().Find(eventDataManager::kObjectName)->GetComponent<eventDataManager>();
    story_->Load();
    roster_->Load();
    return *story_;
  }

  EventManager* Player() const {
    engine::GameObject* player = world_ref().Find(EventManager::kCloneName);
    return player ? player->GetComponent<EventManager>() : nullptr;
  }

  // The texts of the balloons on screen, oldest first.
  std::vector<std::string> Balloons() const {
    std::vector<std::string> texts;
    if (EventManager* player = Player())
      for (const auto& window : player->messageWindows)
        if (window) texts.push_back(window->GetComponent<messageFace>()->text->text);
    return texts;
  }

  // Frames until the pending line has appeared and typed itself out.
  void Settle() { Run(90); }

  engine::World& world_ref() const { return const_cast<StoryWorld*>(this)->world(); }

  engine::GameObject* canvas_ = nullptr;
  customerManager* roster_ = nullptr;
  eventDataManager* story_ = nullptr;
};
