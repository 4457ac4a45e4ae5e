#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/services/AdNetwork.h"
#include "platform/services/AdPresenter.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/RewardedVideos.h"

namespace engine {
class World;
}

// Our own ad network, on this device: banners, interstitials, medium rectangles and rewarded
// videos of our own making, which load after `adLoadSeconds` (setting) of play. The setting
// `adNetwork=off` takes the network away, so that every request fails as it does without a
// connection, and `adFill=off` leaves it reachable with nothing to show. How the ads reach the
// player is the presenter's part. One network serves one launch of the app; its world is
// destroyed before it, and takes the answers still pending with it.
class LocalAdNetwork : public AdNetwork, public RewardedVideos, public NetworkReachability {
 public:
  // The mediation key: letters, digits, '-' and '_', this long.
  static constexpr size_t kSdkKeyLength = 86;

  LocalAdNetwork(engine::World& world, std::unique_ptr<AdPresenter> presenter,
                 float defaultLoadSeconds);

  // AdNetwork.
  Ad Load(Format format, const std::string& unitId, AdNetwork::Listener listener) override;
  bool IsLoaded(Ad ad) const override;
  bool Show(Ad ad) override;
  void Hide(Ad ad) override;
  void Destroy(Ad ad) override;
  bool IsShown(Ad ad) const override;

  // RewardedVideos.
  void Initialize(const std::string& sdkKey) override;
  void SetListener(RewardedVideos::Listener listener) override { videoListener_ = listener; }
  void Load(const std::string& unitId) override;
  bool IsLoaded() const override { return video_ == State::Loaded; }
  void Show() override;

  // NetworkReachability.
  bool IsReachable() const override { return reachable_; }

  // Lends all three services to the world.
  void LendAllTo(engine::World& world);

  static bool IsSdkKey(const std::string& key);

 private:
  enum class State { None, Loading, Loaded, Failed, Shown };
  struct Slot {
    Format format;
    AdNetwork::Listener listener;
    State state = State::Loading;
  };
  // Whether a request made now will be answered with an advertisement.
  bool WillFill() const { return reachable_ && fill_; }
  void Tell(Ad ad, AdNetwork::Event event);
  void TellVideo(RewardedVideos::Event event);

  engine::World& world_;
  std::unique_ptr<AdPresenter> presenter_;
  float loadSeconds_;
  bool reachable_;
  bool fill_;
  bool keyValid_ = false;
  std::map<Ad, Slot> slots_;
  Ad next_ = 1;
  State video_ = State::None;
  RewardedVideos::Listener videoListener_;
};
