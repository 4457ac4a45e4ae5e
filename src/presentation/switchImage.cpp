/*
 * Switches between two sprites on a click or a direct call, all through Show.
 */
#include "presentation/switchImage.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/ui/Image.h"

void switchImage::Configure(engine::Config& config, engine::SceneLinks&) {
  std::vector<std::string> sprites;
  config.Read("onoffImage", sprites);
  if (sprites.empty()) return;
  // A missing list is accepted and changes nothing; a list of any length but two is an error.
  if (sprites.size() != imageMax)
    return config.Error("onoffImage", "expected two sprites: on, off");
  onoffImage = {sprites[0], sprites[1]};
}

void switchImage::RegisterMessages(engine::MessageTable& table) {
  table.On(kOnClick, [this] { OnClick(); });
}

void switchImage::Show(int side) {
  // The side is remembered even when the object has no image to show it on.
  nowSide = side;
  if (auto* image = gameObject()->GetComponent<engine::Image>())
    image->SetSprite(onoffImage[static_cast<size_t>(side)]);
}
