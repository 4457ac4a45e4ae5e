/*
 * Builds every advertisement from plain scene objects, placed against the main camera as it stands
 * at the moment of showing. Show files an advertisement's root object in shown_ under its id, and
 * Remove finds it there to destroy it. The rewarded video is not in that map: its close button
 * destroys it. PlayVideo reports Opened and Started, Countdown then reschedules itself every
 * second until it reports Rewarded, and Closed comes from the close button.
 */
#include "platform/services/DrawnAdPresenter.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Vec2 kBannerSize{640, 100};
constexpr engine::Vec2 kCardSize{560, 800};
constexpr engine::Vec2 kRectangleSize{540, 450};
constexpr engine::Color kDim{0.1f, 0.07f, 0.05f, 0.8f};
constexpr int kVideoFrames = 4;
constexpr float kVideoFrameSeconds = 0.25f;

// The middle of the view and half its height, in world units.
engine::Vec2 ViewCentre(const engine::World& world, float* halfHeight) {
  // Without a main camera the view counts as centred on the origin with a half height of 568.
  const engine::Camera* camera = world.mainCamera();
  *halfHeight = camera ? camera->orthographicSize : 568;
  if (!camera) return {};
  engine::Vec3 p = camera->gameObject()->position();
  return {p.x, p.y};
}

}  // namespace

DrawnAdPresenter::DrawnAdPresenter(engine::World& world)
    : world_(world),
      language_(world.settingsOrNone().GetString("language", "JPN")),
      videoSeconds_(world.settingsOrNone().GetFloat("adVideoSeconds", 15)) {
  // Any other language falls back to JPN, so Picture has two cases: "banner" gives ADS/banner or
  // ADS/banner_CHN.
  if (language_ != "CHN") language_ = "JPN";
}

std::string DrawnAdPresenter::Picture(const std::string& name) const {
  return "ADS/" + name + (language_ == "CHN" ? "_CHN" : "");
}

engine::GameObject* DrawnAdPresenter::AddPicture(const std::string& name, const std::string& sprite,
                                                 engine::Vec2 size, engine::Vec2 position,
                                                 engine::GameObject* parent) {
  engine::GameObject* o = world_.CreateObject(name, parent);
  o->size = size;
  o->localPosition = {position.x, position.y, 0};
  auto* image = o->AddComponent<engine::Image>();
  // With an empty name the image gets no sprite, as for the dim of AddCard, which is a plain
  // colour.
  if (!sprite.empty()) image->SetSprite(sprite);
  image->sortingOrder = kSortingOrder;
  return o;
}

engine::GameObject* DrawnAdPresenter::AddCard(const std::string& name, const std::string& sprite) {
  float half = 0;
  engine::Vec2 centre = ViewCentre(world_, &half);
  // The dim is 1280 wide, twice the banner, and as high as the view. It is the root that callers
  // get back, with the card centred on it as a child.
  engine::GameObject* dim = AddPicture(name, "", {kBannerSize.x * 2, half * 2}, centre);
  dim->GetComponent<engine::Image>()->color = kDim;
  AddPicture(name + "Card", sprite, kCardSize, {}, dim);
  return dim;
}

void DrawnAdPresenter::AddCloseButton(engine::GameObject* card, const std::string& name,
                                      std::function<void()> clicked) {
  // The card passed in is the dim, which shares its centre with the drawn card, so the offsets
  // hold for both: 560 / 2 - 30 = 250 right and 800 / 2 - 30 = 370 up.
  engine::GameObject* close =
      AddPicture(name, "ADS/close", {72, 72}, {kCardSize.x / 2 - 30, kCardSize.y / 2 - 30}, card);
  close->AddComponent<engine::Button>()->onClick.push_back(std::move(clicked));
}

void DrawnAdPresenter::Show(AdNetwork::Ad ad, AdNetwork::Format format,
                            std::function<void()> closed) {
  // An earlier object under the same id goes first, since the assignment to shown_ below would
  // drop the reference that Remove needs.
  Remove(ad);
  float half = 0;
  engine::Vec2 centre = ViewCentre(world_, &half);
  engine::GameObject* shown = nullptr;
  switch (format) {
    case AdNetwork::Format::Banner:
      // Along the bottom edge of the view, which the game keeps free for it.
      shown = AddPicture("adBanner", Picture("banner"), kBannerSize,
                         {centre.x, centre.y - half + kBannerSize.y / 2});
      break;
    case AdNetwork::Format::Interstitial:
      shown = AddCard("adInterstitial", Picture("interstitial"));
      // Only the interstitial uses the closed callback; the banner and the rectangle have no
      // button and stay until Remove.
      AddCloseButton(shown, "adInterstitialClose", std::move(closed));
      break;
    case AdNetwork::Format::MediumRectangle:
      shown = AddPicture("adRectangle", Picture("rectangle"), kRectangleSize, centre);
      break;
  }
  shown_[ad] = shown;
}

void DrawnAdPresenter::Remove(AdNetwork::Ad ad) {
  auto it = shown_.find(ad);
  if (it == shown_.end()) return;
  // The reference is empty when the object is already gone; the entry is erased either way.
  if (engine::GameObject* o = it->second.get()) world_.Destroy(o);
  shown_.erase(it);
}

void DrawnAdPresenter::PlayVideo(std::function<void(RewardedVideos::Event)> report) {
  using Event = RewardedVideos::Event;
  engine::GameObject* video = AddCard("adVideo", Picture("video"));
  engine::GameObject* picture =
      AddPicture("adVideoPicture", "ADS/video_frame0", {480, 480}, {0, 60}, video);
  // Shared, so that copies of the callback advance one count: 0, 1, 2, 3, 0, a full round in 4 *
  // 0.25 = 1 second.
  auto frame = std::make_shared<int>(0);
  world_.scheduler().InvokeRepeating(
      picture, kVideoFrameSeconds, kVideoFrameSeconds, [picture, frame] {
        *frame = (*frame + 1) % kVideoFrames;
        picture->GetComponent<engine::Image>()->SetSprite("ADS/video_frame" +
                                                          std::to_string(*frame));
      });
  engine::GameObject* countdown = world_.CreateObject("adVideoCountdown", video);
  countdown->size = {120, 64};
  countdown->localPosition = {-kCardSize.x / 2 + 80, kCardSize.y / 2 - 46, 0};
  auto* text = countdown->AddComponent<engine::Text>();
  text->font = "bold";
  text->fontSize = 40;
  text->color = {1, 1, 1, 1};
  text->alignment = engine::Text::HorizontalAlign::Center;
  text->verticalAlignment = engine::Text::VerticalAlign::Middle;
  text->raycastTarget = false;
  text->sortingOrder = kSortingOrder;
  // The button holds a reference and not a bare pointer, so a press after the card is gone reports
  // nothing.
  engine::Ref<engine::GameObject> alive = video;
  AddCloseButton(video, "adVideoClose", [this, alive, report] {
    if (!alive) return;
    world_.Destroy(alive.get());
    report(Event::Closed);
  });
  // Both reports are made before PlayVideo returns, so the caller must have its state ready
  // beforehand.
  report(Event::Opened);
  report(Event::Started);
  // Rounds a fraction up to whole seconds: 14.5 becomes 15.499 and counts from 15, while 15 stays
  // 15. Zero or less rewards at once.
  Countdown(video, static_cast<int>(videoSeconds_ + 0.999f), report);
}

// Handles one second per call: from 15 it shows 15 down to 1 and rewards on the call with 0. The
// card then stays open until the player closes it.
void DrawnAdPresenter::Countdown(engine::GameObject* video, int secondsLeft,
                                 const std::function<void(RewardedVideos::Event)>& report) {
  engine::GameObject* countdown = video->FindChild("adVideoCountdown");
  if (secondsLeft <= 0) {
    countdown->SetActive(false);
    AddPicture("adVideoDone", Picture("video_done"), {420, 72}, {0, -kCardSize.y / 2 + 70}, video);
    report(RewardedVideos::Event::Rewarded);
    return;
  }
  countdown->GetComponent<engine::Text>()->text = std::to_string(secondsLeft);
  // The video is the owner of the next step, which must not outlive it because it captures the
  // bare pointer.
  world_.scheduler().Invoke(
      video, 1, [this, video, secondsLeft, report] { Countdown(video, secondsLeft - 1, report); });
}
