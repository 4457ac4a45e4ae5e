#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// One story entry, in the customer detail view or the story book: an opened event shows its
// title and replays on a tap; a closed one of a customer shows the satisfaction it waits for
// and the dish it needs. An entry for an event the script lacks hides itself.
class storyButton : public engine::Behaviour<storyButton> {
 public:
  static constexpr const char* kSetInfo = "SetInfo";

  int customerIndex = 0;  // character index
  // Configured.
  int talkIndex = 0;
  engine::Ref<engine::Text> text;
  std::string OpenBG, noOpenBG;     // sprite names
  engine::Ref<engine::Image> food;  // only in the detail view
  engine::Ref<engine::Text> satisfaction, satisfactionTitle;
  engine::Ref<engine::GameObject> storyNewMark;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;

  void SetInfo(int customer);
  // Replays the event.
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  // A closed event of a customer: the satisfaction it opens at, and its dish if it needs one.
  void ShowWhatOpensIt();
  void SetNewMark();
};
