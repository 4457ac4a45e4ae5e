/*
 * Plays an ad network with timers and a small state machine. Load opens a slot in Loading, the
 * scheduler later moves it to Loaded or Failed and tells the listener, and Show hands a loaded one
 * to the presenter. The rewarded video follows the same path with a single state, video_, in place
 * of slots, and also needs a valid key from Initialize before it loads.
 */
#include "platform/services/LocalAdNetwork.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"

LocalAdNetwork::LocalAdNetwork(engine::World& world, std::unique_ptr<AdPresenter> presenter,
                               float defaultLoadSeconds)
    : world_(world),
      presenter_(std::move(presenter)),
      loadSeconds_(world.settingsOrNone().GetFloat("adLoadSeconds", defaultLoadSeconds)),
      reachable_(world.settingsOrNone().GetBool("adNetwork", true)),
      fill_(world.settingsOrNone().GetBool("adFill", true)) {
  // A negative setting counts as no delay.
  loadSeconds_ = std::max(0.0f, loadSeconds_);
}

// Each base has its own LendTo, so the calls must name the base they mean.
void LocalAdNetwork::LendAllTo(engine::World& world) {
  AdNetwork::LendTo(world);
  RewardedVideos::LendTo(world);
  NetworkReachability::LendTo(world);
}

bool LocalAdNetwork::IsSdkKey(const std::string& key) {
  // The cast matters: std::isalnum is undefined for a negative char.
  return key.size() == kSdkKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
         });
}

AdNetwork::Ad LocalAdNetwork::Load(Format format, const std::string& unitId,
                                   AdNetwork::Listener listener) {
  // Ids count up from 1 and are not reused, so a late answer for a destroyed advertisement finds
  // no slot.
  const Ad ad = next_++;
  slots_[ad] = Slot{format, std::move(listener), State::Loading};
  const bool fills = WillFill() && !unitId.empty();
  if (unitId.empty()) engine::Log::Warning("ad network: a request without a unit id fails");
  world_.scheduler().Invoke(static_cast<AdNetwork*>(this), loadSeconds_, [this, ad, fills] {
    auto it = slots_.find(ad);
    if (it == slots_.end() || it->second.state != State::Loading) return;
    it->second.state = fills ? State::Loaded : State::Failed;
    // The state is set before the listener hears of it, so the listener can call Show at once.
    Tell(ad, fills ? AdNetwork::Event::Loaded : AdNetwork::Event::FailedToLoad);
  });
  return ad;
}

void LocalAdNetwork::Tell(Ad ad, AdNetwork::Event event) {
  auto it = slots_.find(ad);
  if (it == slots_.end() || !it->second.listener) return;
  // A copy: the listener may destroy the advertisement it hears about.
  AdNetwork::Listener listener = it->second.listener;
  listener(event);
}

// A shown advertisement still counts as loaded here, while a shown video does not.
bool LocalAdNetwork::IsLoaded(Ad ad) const {
  auto it = slots_.find(ad);
  return it != slots_.end() &&
         (it->second.state == State::Loaded || it->second.state == State::Shown);
}

bool LocalAdNetwork::IsShown(Ad ad) const {
  auto it = slots_.find(ad);
  return it != slots_.end() && it->second.state == State::Shown;
}

bool LocalAdNetwork::Show(Ad ad) {
  auto it = slots_.find(ad);
  if (it == slots_.end() || it->second.state != State::Loaded) return false;
  it->second.state = State::Shown;
  presenter_->Show(ad, it->second.format, [this, ad] {
    auto shown = slots_.find(ad);
    // A close that comes after Hide or Destroy is ignored.
    if (shown == slots_.end() || shown->second.state != State::Shown) return;
    presenter_->Remove(ad);
    // A closed interstitial is used up: the game asks for the next one.
    shown->second.state = State::None;
    // Told last, since the listener may destroy the advertisement and with it the slot that shown
    // points to.
    Tell(ad, AdNetwork::Event::Closed);
  });
  return true;
}

void LocalAdNetwork::Hide(Ad ad) {
  auto it = slots_.find(ad);
  if (it == slots_.end() || it->second.state != State::Shown) return;
  presenter_->Remove(ad);
  // Back to Loaded, so it can be shown again without a new request.
  it->second.state = State::Loaded;
}

void LocalAdNetwork::Destroy(Ad ad) {
  auto it = slots_.find(ad);
  if (it == slots_.end()) return;
  if (it->second.state == State::Shown) presenter_->Remove(ad);
  slots_.erase(it);
}

void LocalAdNetwork::Initialize(const std::string& sdkKey) {
  keyValid_ = IsSdkKey(sdkKey);
  // The key itself is a secret: only its shape is reported.
  if (!keyValid_)
    engine::Log::Warning(
        "mediation: the key (setting mediationSdkKey) is not 86 letters, digits, "
        "'-' or '_': no video will load");
}

void LocalAdNetwork::TellVideo(RewardedVideos::Event event) {
  if (videoListener_) videoListener_(event);
}

void LocalAdNetwork::Load(const std::string& unitId) {
  // There is one video at a time: a request while it loads or plays is dropped without an answer.
  if (video_ == State::Loading || video_ == State::Shown) return;
  video_ = State::Loading;
  // Decided at the request, so a key set during the wait does not help this one.
  const bool fills = WillFill() && keyValid_ && !unitId.empty();
  world_.scheduler().Invoke(static_cast<AdNetwork*>(this), loadSeconds_, [this, fills] {
    if (video_ != State::Loading) return;
    video_ = fills ? State::Loaded : State::Failed;
    TellVideo(fills ? RewardedVideos::Event::Loaded : RewardedVideos::Event::FailedToLoad);
  });
}

void LocalAdNetwork::Show() {
  if (video_ != State::Loaded) return;
  // Set before PlayVideo, because the presenter may report events within that call.
  video_ = State::Shown;
  presenter_->PlayVideo([this](RewardedVideos::Event event) {
    // A closed video is used up: the next one has to be loaded.
    if (event == RewardedVideos::Event::Closed) video_ = State::None;
    TellVideo(event);
  });
}
