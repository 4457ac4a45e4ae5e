/*
 * Keeps isOn and the button's picture in step: the on and off messages, and Start with the
 * configured value, all go through Show.
 */
#include "story/pageButton.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/ui/Image.h"

void pageButton::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("isOn", isOn);
  std::vector<std::string> sprites;
  config.Read("OnOff", sprites);
  // With any other count the error is reported and the names stay as they were; the check also
  // guards the two indexed reads below.
  if (sprites.size() != OnOff.size()) return config.Error("OnOff", "expected two sprites: on, off");
  OnOff = {sprites[0], sprites[1]};
}

void pageButton::RegisterMessages(engine::MessageTable& table) {
  table.On(kOnClick, [this] { OnClick(); });
  table.On(kOffClick, [this] { OffClick(); });
}

void pageButton::Start() { Show(isOn); }

void pageButton::OnClick() { Show(true); }

void pageButton::OffClick() { Show(false); }

void pageButton::Show(bool on) {
  isOn = on;
  if (auto* image = gameObject()->GetComponent<engine::Image>())
    image->SetSprite(OnOff[on ? 0 : 1]);
}
