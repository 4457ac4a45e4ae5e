#pragma once

#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "platform/services/AdPresenter.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The desktop's advertisements, drawn in the game's own scene with the network's pictures
// (ADS/..., the Chinese ones ..._CHN, as the `language` setting says): a banner strip along the
// bottom of the view, an interstitial card that the player closes, a medium rectangle in the
// middle, and a rewarded "video": an animated card with a countdown of `adVideoSeconds` (setting,
// 15) and a close button, which rewards only when the countdown has run out.
class DrawnAdPresenter : public AdPresenter {
 public:
  // Over everything of the game, windows and panels included.
  static constexpr int kSortingOrder = 40;

  explicit DrawnAdPresenter(engine::World& world);

  void Show(AdNetwork::Ad ad, AdNetwork::Format format, std::function<void()> closed) override;
  void Remove(AdNetwork::Ad ad) override;
  void PlayVideo(std::function<void(RewardedVideos::Event)> report) override;

 private:
  // The picture of that name in the network's language.
  std::string Picture(const std::string& name) const;
  // A picture of `size` at `position` (world units) as a root, or under `parent` (local).
  engine::GameObject* AddPicture(const std::string& name, const std::string& sprite,
                                 engine::Vec2 size, engine::Vec2 position,
                                 engine::GameObject* parent = nullptr);
  // A dimmed full view that takes every touch, with a card on it.
  engine::GameObject* AddCard(const std::string& name, const std::string& sprite);
  void AddCloseButton(engine::GameObject* card, const std::string& name,
                      std::function<void()> clicked);
  void Countdown(engine::GameObject* card, int secondsLeft,
                 const std::function<void(RewardedVideos::Event)>& report);

  engine::World& world_;
  std::string language_;
  float videoSeconds_;
  std::map<AdNetwork::Ad, engine::Ref<engine::GameObject>> shown_;
};
