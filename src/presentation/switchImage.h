#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/ui/ClickMessage.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// An on/off switch picture: shows one of two sprites on the image of its object.
class switchImage : public engine::Behaviour<switchImage> {
 public:
  static constexpr int imageMax = 2;
  static constexpr int kOn = 0;
  static constexpr int kOff = 1;
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;

  std::array<std::string, imageMax> onoffImage;  // sprite names: on, off
  int nowSide = kOn;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void SetOnImage() { Show(kOn); }
  void SetOffImage() { Show(kOff); }
  // Turns the switch to its other side.
  void OnClick() { Show(nowSide == kOn ? kOff : kOn); }

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void Show(int side);
};
