/*
 * Decides at start-up whether the house advertisement shows, then loads and displays it. Start
 * unloads the scene on the first start, when the network or the ad service is absent, or when
 * ShowTest refuses; otherwise it requests the ad, whose callback only records the outcome in
 * status. Update acts on that outcome: it shows the ad, or the local picture after a failure, and
 * stops the indicator. Showings are counted in the preference store and held against limits from
 * the remote values.
 */
#include "services/HouseAdManager.h"

#include <algorithm>
#include <cstdint>

#include "core/PreferenceStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/services/BrowserService.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/RemoteConfig.h"
#include "services/AdRandom.h"
#include "services/HouseAdDefs.h"
#include "services/Indicator.h"
#include "services/ServiceSetting.h"

namespace {

// Longer windows than this (some 1.9 million years) are taken as this, so that the span in
// seconds stays within 64 bits.
constexpr int64_t kLongestWindowMinutes = 1'000'000'000'000;

// An unreadable window start is treated like a missing one, for which ShowTest also uses 0.
int64_t ReadSeconds(const std::string& text) {
  if (auto value = engine::ParseNumber<int64_t>(text)) return *value;
  engine::Log::Warning(std::string(HouseAdPrefDef::HOUSEAD_SHOW_TIME) + " is not a number ('" +
                       text + "'): taken as 0");
  return 0;
}

// byDefault serves only a world without the service; where there is one, its own answer is used,
// including the defaults that RemoteConfigManager registers.
int64_t Remote(engine::World& world, const char* key, int64_t byDefault) {
  const RemoteConfig* config = world.GetService<RemoteConfig>();
  return config ? config->GetLong(key) : byDefault;
}

// The title writes nothing else, and the game saves only once the walk-through is over: the
// showings are committed at once, so that a player who leaves on the title (or the first
// walk-through) is not shown more than the rates allow, nor the advertisement on a first start.
void Commit(PreferenceStore& prefs) {
  if (!prefs.Flush()) engine::Log::Error("the house advertisement's showings could not be saved");
}

}  // namespace

void HouseAdManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("_houseadIdIOS", _houseadIdIOS);
  config.Read("_houseadIdAndroid", _houseadIdAndroid);
  config.Read("developerPageUrl", developerPageUrl);
  engine::LinkRequired(config, links, "_dialog", _dialog, "the screen shows its frame");
  engine::LinkRequired(config, links, "_localBanner", _localBanner, "the fallback picture");
  engine::Link(config, links, "_indicator", _indicator);
}

void HouseAdManager::RegisterMessages(engine::MessageTable& table) {
  table.On("OnClickClosed", [this] { OnClickClosed(); });
  table.On("OnClickBanner", [this] { OnClickBanner(); });
}

void HouseAdManager::Awake() {
  _houseadIdAndroid = ServiceSetting(world(), "adRectangleUnit", _houseadIdAndroid);
  developerPageUrl = ServiceSetting(world(), "developerPageUrl", developerPageUrl);
  // Both stay hidden until Start or Update has something to show.
  if (_localBanner) _localBanner->SetActive(false);
  if (_dialog) _dialog->SetActive(false);
  status = AdNetStatus::Loading;
}

void HouseAdManager::Start() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  if (prefs.GetInt(HouseAdPrefDef::HOUSEAD_INIT, 0) == 0) {
    // The very first start shows none.
    prefs.SetInt(HouseAdPrefDef::HOUSEAD_INIT, 1);
    // The flag is stored before the scene is unloaded, so the next start gets past this branch to
    // the checks below.
    Commit(prefs);
    OnClickClosed();
    return;
  }
  // The checks below run left to right and stop at the first failure, so ShowTest, which counts a
  // showing, runs only when the network is reachable and there is an ad service.
  const NetworkReachability* reach = world().GetService<NetworkReachability>();
  AdNetwork* network = world().GetService<AdNetwork>();
  // Only a showing changes the keys (ShowTest counts it).
  const bool shows = reach && reach->IsReachable() && network && ShowTest();
  if (shows) Commit(prefs);
  if (!shows) {
    OnClickClosed();
    return;
  }
  // The frame appears at once, before the ad has loaded.
  if (_dialog) _dialog->SetActive(true);
  banner_ = network->Load(AdNetwork::Format::MediumRectangle, _houseadIdAndroid,
                          [this](AdNetwork::Event e) {
                            // Only the status is set here and Update does the rest. An event that
                            // came before Load returned would find banner_ not yet assigned.
                            if (e == AdNetwork::Event::Loaded) status = AdNetStatus::Loaded;
                            if (e == AdNetwork::Event::FailedToLoad) status = AdNetStatus::Failed;
                          });
}

bool HouseAdManager::ShowTest() {
  // r runs from 1 to 99: a rate of 0 never passes, 50 passes for r up to 50, and 99 or more passes
  // whatever r is.
  const int r = AdRandom(world()).RangeInclusive(1, 99);
  if (Remote(world(), RemoteConfigDef::AD_HOUSE_SHOW_RATE, RemoteConfigDef::kDefaultShowRate) < r)
    return false;
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // The clock counts in ticks, the stored window start in whole seconds.
  const int64_t now = world().clock().Now() / engine::kTicksPerSecond;
  const int64_t last = ReadSeconds(prefs.GetString(HouseAdPrefDef::HOUSEAD_SHOW_TIME, "0"));
  int count = prefs.GetInt(HouseAdPrefDef::HOUSEAD_SHOW_COUNT, 0);
  const int64_t minutes = std::clamp(Remote(world(), RemoteConfigDef::AD_HOUSE_SHOW_TIME_MINUTE,
                                            RemoteConfigDef::kDefaultShowTimeMinute),
                                     -kLongestWindowMinutes, kLongestWindowMinutes);
  // With the default 100 minutes a window lasts 6000 seconds: a start 6000 seconds after its
  // beginning still belongs to it, one at 6001 opens a new window with a count of 1.
  if (now - last > minutes * 60) {
    prefs.SetString(HouseAdPrefDef::HOUSEAD_SHOW_TIME, std::to_string(now));
    count = 1;
  } else if (count >= Remote(world(), RemoteConfigDef::AD_HOUSE_SHOW_TIME_COUNT,
                             RemoteConfigDef::kDefaultShowTimeCount)) {
    // With a limit of 200, a stored count of 199 still passes and becomes 200; the next start in
    // that window is refused and changes nothing.
    return false;
  } else {
    ++count;
  }
  prefs.SetInt(HouseAdPrefDef::HOUSEAD_SHOW_COUNT, count);
  return true;
}

void HouseAdManager::Update() {
  // Each outcome is handled once: the status moves on to Non or Show, for which later frames do
  // nothing.
  if (status == AdNetStatus::Failed) {
    if (_localBanner) _localBanner->SetActive(true);
    StopIndicator();
    status = AdNetStatus::Non;
  } else if (status == AdNetStatus::Loaded) {
    if (_dialog) _dialog->SetActive(true);
    if (AdNetwork* network = world().GetService<AdNetwork>()) network->Show(banner_);
    StopIndicator();
    status = AdNetStatus::Show;
  }
}

void HouseAdManager::StopIndicator() {
  // The indicator is an optional link, so both the object and its component may be absent.
  if (Indicator* indicator = _indicator ? _indicator->GetComponent<Indicator>() : nullptr)
    indicator->Hide();
}

void HouseAdManager::OnDisable() {
  if (AdNetwork* network = world().GetService<AdNetwork>()) network->Destroy(banner_);
  // Zero stands for no ad held, as before Start.
  banner_ = 0;
}

// Also the way Start gives up when nothing is to be shown.
void HouseAdManager::OnClickClosed() { world().UnloadScene(kSceneName); }

void HouseAdManager::OnClickBanner() { OpenInBrowser(world(), developerPageUrl); }

const char* HouseAdManager::StatusName(AdNetStatus s) {
  switch (s) {
    case AdNetStatus::Loading:
      return "Loading";
    case AdNetStatus::Loaded:
      return "Loaded";
    case AdNetStatus::Failed:
      return "Failed";
    case AdNetStatus::Show:
      return "Show";
    case AdNetStatus::Non:
      return "Non";
  }
  // Reached only by a value outside the enumeration.
  return "";
}
