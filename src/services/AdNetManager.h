#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/DisplayMetrics.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The banner along the bottom of the main screen and the interstitial shown on every seventh
// closing of a menu window (on "AdNetManager"). Both come from the world's ad network; without
// one the game simply shows none.
class AdNetManager : public engine::Behaviour<AdNetManager> {
 public:
  static constexpr const char* kObjectName = "AdNetManager";
  static constexpr const char* kShowInterstitial = "ShowInterstitial";
  static constexpr const char* kNowCountKey = "interstitialNowCount";
  static constexpr int interstitialCount = 7;

  // Ad unit ids (the settings adBannerUnit and adInterstitialUnit win over the scene's).
  std::string Android_Banner, Android_Interstitial, ios_Banner, ios_Interstitial;
  bool is_close_interstitial = false;
  int nowCount = 0;  // closings counted since the last interstitial
  // Height of the strip below the game's layout that the view keeps for the banner.
  float bannerStrip = 100;
  // The screen as the device reported it when the banner was requested.
  DisplayMetrics::Values metrics;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  // Requests the interstitial, then the banner.
  void Awake() override;
  void OnDestroy() override;

  void RequestBanner();
  void RequestInterstitial();
  // Counts one closing of a menu window (none in fever mode); shows the interstitial on the
  // seventh.
  void ShowInterstitial();
  void HideBanner();
  void ShowBanner();
  // Kept for a release that wants the count to survive restarts; the game does not call them.
  void Save();
  void Load();

  bool IsBannerShown() const;
  bool IsInterstitialLoaded() const;

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  AdNetwork* Network() const;
  void LogMetrics();
  // Makes room for the banner: the view reaches `bannerStrip` further down, below the menu bar.
  void ReserveBannerStrip();
  void InterstitialClosed();
  void RegisterInspection();

  AdNetwork::Ad banner_ = 0;
  AdNetwork::Ad interstitial_ = 0;
  bool stripReserved_ = false;
};
