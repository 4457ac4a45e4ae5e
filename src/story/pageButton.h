#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/ui/ClickMessage.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// A page number button of the collection book: its picture says whether its page is shown.
class pageButton : public engine::Behaviour<pageButton> {
 public:
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;
  static constexpr const char* kOffClick = "OffClick";

  std::array<std::string, 2> OnOff;  // sprite names: [0] on, [1] off; configured
  bool isOn = false;                 // configured for the first page

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Start() override;

  void OnClick();
  void OffClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void Show(bool on);
};
