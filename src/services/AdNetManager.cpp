/*
 * Keeps a banner and an interstitial requested from the AdNetwork service and decides when the
 * interstitial is shown. Awake settles the unit names and requests both; the load callbacks carry
 * on from there. A loaded banner gets its strip of screen and is shown, while a closed
 * interstitial leads to GetCoin and the request for the next one. ShowInterstitial, sent when a
 * menu window closes, counts in nowCount, which Save and Load keep in the preference store.
 */
#include "services/AdNetManager.h"

#include <optional>

#include "core/Aspect.h"
#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "services/AdRandom.h"
#include "services/ServiceSetting.h"

void AdNetManager::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("Android_Banner", Android_Banner);
  config.Read("Android_Interstitial", Android_Interstitial);
  config.Read("ios_Banner", ios_Banner);
  config.Read("ios_Interstitial", ios_Interstitial);
  config.Read("bannerStrip", bannerStrip);
  if (bannerStrip < 0) config.Error("bannerStrip", "expected a height of 0 or more");
}

void AdNetManager::RegisterMessages(engine::MessageTable& table) {
  table.On(kShowInterstitial, [this] { ShowInterstitial(); });
}

void AdNetManager::Awake() {
  // The unit names must be settled before the requests below, which hand them to the network.
  Android_Banner = ServiceSetting(world(), "adBannerUnit", Android_Banner);
  Android_Interstitial = ServiceSetting(world(), "adInterstitialUnit", Android_Interstitial);
  RegisterInspection();
  engine::Log::Info("AdNet Awake");
  RequestInterstitial();
  engine::Log::Info("AdNet wake");
  RequestBanner();
}

void AdNetManager::OnDestroy() {
  // Both load callbacks hold a pointer to this component, so the advertisements must not outlive
  // it.
  if (AdNetwork* network = Network()) {
    network->Destroy(banner_);
    network->Destroy(interstitial_);
  }
}

// Looked up at each use and null in a world without the service, so every caller checks it first.
AdNetwork* AdNetManager::Network() const { return world().GetService<AdNetwork>(); }

void AdNetManager::LogMetrics() {
  // Without a DisplayMetrics service the values already in metrics are logged.
  if (const auto* display = world().GetService<DisplayMetrics>()) metrics = display->Read(world());
  engine::Log::Info("AndroidInfo Density : " + std::to_string(metrics.Density));
  engine::Log::Info("AndroidInfo DensityDPI : " + std::to_string(metrics.DensityDPI));
  engine::Log::Info("AndroidInfo HeightPixels : " + std::to_string(metrics.HeightPixels));
  engine::Log::Info("AndroidInfo WidthPixels : " + std::to_string(metrics.WidthPixels));
  engine::Log::Info("AndroidInfo ScaledDensity : " + std::to_string(metrics.ScaledDensity));
  engine::Log::Info("AndroidInfo XDPI : " + std::to_string(metrics.XDPI));
  engine::Log::Info("AndroidInfo YDPI : " + std::to_string(metrics.YDPI));
}

void AdNetManager::RequestBanner() {
  engine::Log::Info("AdNet banner");
  LogMetrics();
  AdNetwork* network = Network();
  if (!network) return;
  // The earlier banner goes first, since banner_ can hold only one handle and the old one would be
  // lost.
  network->Destroy(banner_);
  banner_ = network->Load(AdNetwork::Format::Banner, Android_Banner, [this](AdNetwork::Event e) {
    if (e != AdNetwork::Event::Loaded) return;
    // Room is made before the banner appears, so that it does not cover the menu bar.
    ReserveBannerStrip();
    ShowBanner();
  });
}

void AdNetManager::ReserveBannerStrip() {
  engine::Camera* camera = world().mainCamera();
  // Reserved once only: each further loaded banner would otherwise enlarge the view again. Without
  // a camera the flag stays unset, and the next loaded banner tries again.
  if (stripReserved_ || !camera) return;
  stripReserved_ = true;
  // The layout stays where it is; the view grows downwards by the strip, so the menu bar and
  // the windows keep their places above the banner and nothing of the game lies under it.
  camera->orthographicSize += bannerStrip / 2;
  // The size counts from the centre to an edge. For a strip of 100 it grows by 50 and the centre
  // drops by 50, so the top edge stays and the bottom edge moves down by 100.
  camera->gameObject()->localPosition.y -= bannerStrip / 2;
  if (auto* aspect = camera->gameObject()->GetComponent<Aspect>()) {
    // baseHeight is the full height, so it takes the whole strip, not half; Refit must follow to
    // work from the new value.
    aspect->baseHeight += bannerStrip;
    aspect->Refit();
  }
}

void AdNetManager::HideBanner() {
  if (AdNetwork* network = Network()) network->Hide(banner_);
}

void AdNetManager::ShowBanner() {
  if (AdNetwork* network = Network()) network->Show(banner_);
}

bool AdNetManager::IsBannerShown() const {
  const AdNetwork* network = Network();
  return network && network->IsShown(banner_);
}

void AdNetManager::RequestInterstitial() {
  AdNetwork* network = Network();
  if (!network) return;
  network->Destroy(interstitial_);
  engine::Log::Info("AdNet inst load start");
  interstitial_ = network->Load(AdNetwork::Format::Interstitial, Android_Interstitial,
                                [this](AdNetwork::Event e) {
                                  if (e == AdNetwork::Event::Closed) InterstitialClosed();
                                });
  engine::Log::Info("AdNet inst load end");
  is_close_interstitial = false;
}

bool AdNetManager::IsInterstitialLoaded() const {
  const AdNetwork* network = Network();
  return network && network->IsLoaded(interstitial_);
}

void AdNetManager::InterstitialClosed() {
  engine::Log::Info("AdNet Interstitial Close");
  if (AdNetwork* network = Network()) network->Destroy(interstitial_);
  // Cleared so that RequestInterstitial, called below, does not destroy the same handle a second
  // time.
  interstitial_ = 0;
  is_close_interstitial = true;
  if (auto* controller = scriptManager::Get<gameManager>(world())) controller->GetCoin();
  RequestInterstitial();
}

void AdNetManager::ShowInterstitial() {
  const auto* controller = scriptManager::Get<gameManager>(world());
  // Leaves before counting, so windows closed in fever mode do not bring the next advertisement
  // nearer.
  if (controller && controller->isFeverMode) return;
  // With an interstitialCount of 3, the first two calls end here and the third goes on.
  if (++nowCount < interstitialCount) return;
  // Reset before the attempt, so an advertisement that is not ready uses up its turn and a full
  // count must pass again.
  nowCount = 0;
  engine::Log::Info("AdNet");
  AdNetwork* network = Network();
  if (!network || !network->Show(interstitial_))
    engine::Log::Info("Interstitial is not ready yet.");
}

void AdNetManager::Save() { PreferenceStore::Of(world()).SetInt(kNowCountKey, nowCount); }

void AdNetManager::Load() {
  // The accepted range is the one nowCount has between calls: at interstitialCount it would
  // already have been reset to 0.
  std::optional<int> stored =
      StoredValue::GetInt(PreferenceStore::Of(world()), kNowCountKey, 0, interstitialCount - 1);
  // When there is no stored count to use, a random start lets the first advertisement come after
  // fewer closes than a full count.
  nowCount = stored ? *stored : AdRandom(world()).Range(0, interstitialCount);
}

void AdNetManager::RegisterInspection() {
  // The inspector's action takes the same counted path, so one press need not show an
  // advertisement.
  world().inspector().AddAction("AdNetManager.ShowInterstitial", this,
                                [this] { ShowInterstitial(); });
}
