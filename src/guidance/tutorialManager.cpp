/*
 * Drives the walk-through as a state machine. Update handles the steps that end by time, by a tap
 * anywhere or by a shared flag, while TapButton handles those that end when a button's message
 * arrives. A change of step sets state and often calls a method that sets up picture, text,
 * pointer and panels. Positions come from layout_ by the step being left, so these methods pass
 * the previous step's name. Start must run before AskOpenDishList, because it records the bubble's
 * home position.
 */
#include "guidance/tutorialManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/ClassWide.h"
#include "core/PreferenceStore.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guidance/HelpManager.h"
#include "guidance/effectManager.h"
#include "presentation/ScreenNames.h"
#include "presentation/SoundManager.h"
#include "presentation/localizeManager.h"

namespace {

// Indexed by the numeric value of PROGRESS, so order and length must follow the enum; the scene
// file uses the same words.
constexpr const char* kProgressNames[] = {"START", "CUSTOMER", "DOING", "NONE"};
constexpr const char* kDishList = screenNames::kDishList;
constexpr const char* kCookWindow = screenNames::kCookWindow;
constexpr const char* kOptionHelp = screenNames::kHelpCopy;
constexpr float kIntroFadeSpeed = 0.25f;  // alpha per second: a 4 s fade

}  // namespace

const char* tutorialManager::ProgressName(PROGRESS p) {
  return kProgressNames[static_cast<int>(p)];
}

tutorialManager::PROGRESS tutorialManager::Progress(engine::World& world) {
  tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world);
  return tutorial ? tutorial->GetProgress() : PROGRESS::NONE;
}

// During the walk-through only SERVE lets the player serve; without a manager, or once it is over,
// nothing is held back.
bool tutorialManager::AllowsServing(engine::World& world) {
  tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world);
  return !tutorial || tutorial->IsOver() || tutorial->state == SERVE;
}

void tutorialManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "bg", bg);
  engine::Link(config, links, "hukidashi", hukidashi);
  engine::Link(config, links, "touchStop", touchStop);
  engine::Link(config, links, "touchStop2", touchStop2);
  engine::Link(config, links, "text", text);
  engine::Link(config, links, "bgOld", bgOld);
  engine::Link(config, links, "textOld", textOld);
  engine::Link(config, links, "textBoard", textBoard);
  engine::Link(config, links, "foodWindow", foodWindow);
  std::string phase;
  config.Read("progress", phase);
  // An absent or empty value keeps the default; an unknown one is reported and leaves progress as
  // it was.
  if (!phase.empty()) {
    bool known = false;
    for (int p = 0; p < 4; ++p)
      if (phase == kProgressNames[p]) progress = static_cast<PROGRESS>(p), known = true;
    if (!known) config.Error("progress", "wants START, CUSTOMER, DOING or NONE");
  }
  config.Read("bgOldFadeOutTime", bgOldFadeOutTime);
  config.Read("bgSprite", bgSprite);
  config.Read("hukidashiSprite", hukidashiSprite);
  config.Read("tutorialText", tutorialText);
  layout_.Configure(config);
}

void tutorialManager::RegisterMessages(engine::MessageTable& table) {
  table.On(kTapButton, [this] { TapButton(); });
}

void tutorialManager::Awake() { RegisterInspection(); }

void tutorialManager::Start() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // Taken before DestroyOverlay can drop the bubble; AskOpenDishList moves the bubble back here.
  if (hukidashi) bubbleHome_ = hukidashi->localPosition;
  // Finish writes this key. When it exists, the objects are removed and SKIPPED matches no step,
  // so later frames and button messages change nothing.
  if (!prefs.HasKey(kHelpKey)) return;
  progress = PROGRESS::NONE;
  DestroyOverlay();
  DestroyIntroduction();
  state = SKIPPED;
}

void tutorialManager::Update() {
  switch (state) {
    case HELP_AND_INTRO:
      IntroWait();
      break;
    case INTRO_FADE:
      IntroFade();
      break;
    default:
      KeepReachable();
      FrameOrTapStep();
      break;
  }
}

void tutorialManager::IntroWait() {
  // Time counts only once the help is gone. A tap then fills the counter, so the test below passes
  // in the same frame.
  if (HelpOpen()) return;
  if (Tapped()) bgOldFadeOutCount = bgOldFadeOutTime;
  bgOldFadeOutCount += world().time().deltaTime;
  if (bgOldFadeOutCount >= bgOldFadeOutTime) state = INTRO_FADE;
}

void tutorialManager::IntroFade() {
  auto* picture = bgOld ? bgOld->GetComponent<engine::Image>() : nullptr;
  // The picture's alpha is the clock of the fade; without a picture the end would never come, so
  // the step is finished at once.
  if (!picture) {
    DestroyIntroduction();
    state = FIRST_TAP;
    return;
  }
  // Label and board take the picture's whole colour, not just its alpha. A frame of 0.1 s takes
  // off 0.025.
  engine::Color faded = picture->color;
  faded.a -= kIntroFadeSpeed * world().time().deltaTime;
  picture->color = faded;
  if (auto* label = textOld ? textOld->GetComponent<engine::Text>() : nullptr) label->color = faded;
  if (auto* board = textBoard ? textBoard->GetComponent<engine::Image>() : nullptr)
    board->color = faded;
  if (faded.a <= 0) {
    DestroyIntroduction();
    state = FIRST_TAP;
  }
}

// Handles at most one step per call, so a single tap cannot carry through two of them. Steps ended
// by TapButton fall to default.
void tutorialManager::FrameOrTapStep() {
  switch (state) {
    case FIRST_TAP:
      if (HelpOpen() || !Tapped()) return;
      PlayOk();
      ShowOverlay(false);
      ShowBubble(false);
      progress = PROGRESS::CUSTOMER;
      state = WAIT_SEATED;
      return;
    case WAIT_SEATED:
      // Like WAIT_COOKED and WAIT_EATEN, this step polls a flag kept in classWide and has no time
      // limit.
      if (!classWide(world()).tutorialManager.isSitWait) return;
      progress = PROGRESS::DOING;
      state = OPEN_DISH_LIST;
      AskOpenDishList();
      return;
    case WAIT_COOKED:
      if (!classWide(world()).tutorialManager.isFoodComp) return;
      // AwaitDish already set picture and text while they were hidden, so showing them is enough.
      ShowBubble(true);
      ShowOverlay(true);
      PlacePanels(WAIT_COOKED);
      state = SHOW_DISH;
      return;
    case SHOW_DISH:
      if (!Tapped()) return;
      PlayOk();
      // State changes first, so AllowsServing is already true when AskServe sends the quick-order
      // message.
      state = SERVE;
      AskServe();
      return;
    case WAIT_EATEN:
      if (!classWide(world()).tutorialManager.isEatWeight) return;
      state = COLLECT;
      AskPay();
      return;
    case CLOSING:
      if (!Tapped()) return;
      Finish();
      return;
    default:
      return;
  }
}

// Each message advances one step, and only from the steps listed; in any other state, such as
// WAIT_COOKED, it is ignored.
void tutorialManager::TapButton() {
  switch (state) {
    case OPEN_DISH_LIST:
      state = COOK;
      AskCook();
      break;
    case COOK:
      state = CONFIRM_COOK;
      AskConfirm();
      break;
    case CONFIRM_COOK:
      state = WAIT_COOKED;
      AwaitDish();
      break;
    case SERVE:
      state = WAIT_EATEN;
      AwaitPay();
      break;
    case COLLECT:
      state = COOK_FOR_STOCK;
      AskStock();
      break;
    case COOK_FOR_STOCK:
      state = CONFIRM_AGAIN;
      AskConfirmAgain();
      break;
    case CONFIRM_AGAIN:
      state = CLOSING;
      Closing();
      break;
    default:
      break;
  }
}

// The blocking panels leave only what the step asks for, but a window can still go (a close
// button in the free strip, a notice, the quit panel's way back): then the step asks again for
// what opens it. Without a customer or a dish left to show, the walk-through goes on to its
// closing words instead of waiting for ever. WAIT_EATEN waits for the pay bubble, which eating
// brings.
void tutorialManager::KeepReachable() {
  const bool customer = Exists(kCustomerObject);
  switch (state) {
    case COOK:
      if (!Exists(kDishList)) state = OPEN_DISH_LIST, AskOpenDishList();
      break;
    // Falls back only as far as needed: with the dish list still open to COOK, with both windows
    // gone to OPEN_DISH_LIST. The change of state keeps the Ask method from running again every
    // frame.
    case CONFIRM_COOK:
      if (Exists(kCookWindow)) break;
      if (Exists(kDishList))
        state = COOK, AskCook();
      else
        state = OPEN_DISH_LIST, AskOpenDishList();
      break;
    case SERVE:
    case WAIT_EATEN:
    case COLLECT:
      if (!customer) state = CLOSING, Closing();
      break;
    case COOK_FOR_STOCK:
      if (!StockHasDish()) state = CLOSING, Closing();
      break;
    case CONFIRM_AGAIN:
      if (Exists(kCookWindow)) break;
      if (StockHasDish())
        state = COOK_FOR_STOCK, AskStock();
      else
        state = CLOSING, Closing();
      break;
    default:
      break;
  }
}

void tutorialManager::Finish() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  PlayOk();
  progress = PROGRESS::NONE;
  DestroyOverlay();
  // This key makes a later Start skip the walk-through; an existing value is left untouched.
  if (!prefs.HasKey(kHelpKey)) prefs.SetInt(kHelpKey, 1);
  state = FINISHED;
}

// --- The steps ----------------------------------------------------------------------------

void tutorialManager::AskOpenDishList() {
  // Also the way back from COOK and CONFIRM_COOK, so it undoes what those steps changed: picture,
  // place and mirroring.
  SetOverlayPicture(0, false);
  SetBubblePicture(0);
  if (hukidashi) hukidashi->localPosition = bubbleHome_;
  MirrorBubble(false);
  MirrorText(false);
  SetText(0);
  ShowOverlay(true);
  ShowBubble(true);
  Pointer(2);
  PlacePanels(WAIT_SEATED);
}

void tutorialManager::AskCook() {
  SetOverlayPicture(1, true);
  SetBubblePicture(1);
  MirrorBubble(false);
  MirrorText(false);
  PlaceBubble(OPEN_DISH_LIST);
  SetText(1);
  MoveText({0, 0});
  Pointer(3);
  if (foodWindow) foodWindow->SetActive(true);
  PlacePanels(OPEN_DISH_LIST);
}

// Bubble and text are flipped together in every step that flips either. Under a mirrored parent
// the label's own -1 cancels the parent's, as -1 times -1 is 1, and the letters read forward.
void tutorialManager::AskConfirm() {
  SetOverlayPicture(2, true);
  MirrorBubble(true);
  PlaceBubble(COOK);
  SetText(2);
  MirrorText(true);
  Pointer(4);
  PlacePanels(COOK);
}

// Hides overlay and bubble, then sets them up out of sight for the moment the dish is ready.
void tutorialManager::AwaitDish() {
  ShowOverlay(false);
  SetOverlayPicture(3, false);
  ShowBubble(false);
  MirrorBubble(false);
  PlaceBubble(CONFIRM_COOK);
  SetText(3);
  MirrorText(false);
  RemovePointer();
  PlacePanels(CONFIRM_COOK);
}

// Hides the overlay but leaves the bubble shown. The panels placed here stay through WAIT_EATEN
// and COLLECT, because AwaitPay and AskPay do not move them.
void tutorialManager::AskServe() {
  ShowOverlay(false);
  PlaceBubble(SHOW_DISH);
  SetText(4);
  Pointer(6);
  QuickOrder();
  PlacePanels(SHOW_DISH);
}

void tutorialManager::AwaitPay() {
  PlaceBubble(SERVE);
  SetText(5);
  RemovePointer();
}

void tutorialManager::AskPay() {
  PlaceBubble(WAIT_EATEN);
  ShowBubble(true);
  SetText(6);
  Pointer(7);
}

// Coming from COLLECT, the overlay has to be shown again; coming back from CONFIRM_AGAIN, the
// mirroring has to be cleared. Setting both serves either way in.
void tutorialManager::AskStock() {
  ShowOverlay(true);
  SetOverlayPicture(3, false);
  SetBubblePicture(2);
  MirrorBubble(false);
  MirrorText(false);
  PlaceBubble(COLLECT);
  SetText(7);
  Pointer(8);
  PlacePanels(COLLECT);
}

void tutorialManager::AskConfirmAgain() {
  SetOverlayPicture(4, true);
  MirrorBubble(true);
  PlaceBubble(COOK_FOR_STOCK);
  SetText(8);
  MirrorText(true);
  Pointer(9);
  PlacePanels(COOK_FOR_STOCK);
}

// Can be entered from SERVE, WAIT_EATEN, COLLECT, COOK_FOR_STOCK and CONFIRM_AGAIN, so it sets
// visibility, picture and mirroring itself instead of relying on the step before.
void tutorialManager::Closing() {
  RemovePointer();
  ShowOverlay(false);
  SetBubblePicture(4);
  ShowBubble(true);
  MirrorBubble(true);
  MirrorText(true);
  PlaceBubble(CONFIRM_AGAIN);
  SetText(9);
  MoveText({-4, 11});
  PlacePanels(CONFIRM_AGAIN);
}

// --- Pieces -------------------------------------------------------------------------------

bool tutorialManager::HelpOpen() const { return world().Find(kHelpObject) != nullptr; }

bool tutorialManager::Tapped() const { return world().input().GetPointerDown(); }

bool tutorialManager::Exists(const char* name) const { return world().Find(name) != nullptr; }

// An id of -1 for the first entry counts as no dish, and so does a world without a DishStock.
bool tutorialManager::StockHasDish() const {
  const DishStock* stock = scriptManager::Get<DishStock>(world());
  return stock && stock->GetFoodIDfromFirst(0) != -1;
}

void tutorialManager::ShowOverlay(bool shown) {
  if (bg) bg->SetActive(shown);
}

void tutorialManager::ShowBubble(bool shown) {
  if (hukidashi) hukidashi->SetActive(shown);
}

// An index past the end of the list changes nothing: with four sprites, index 4 keeps the present
// picture.
void tutorialManager::SetOverlayPicture(int index, bool nativeSize) {
  auto* image = bg ? bg->GetComponent<engine::Image>() : nullptr;
  if (!image || index >= static_cast<int>(bgSprite.size())) return;
  image->SetSprite(bgSprite[static_cast<size_t>(index)]);
  if (nativeSize) image->SetNativeSize();
}

void tutorialManager::SetBubblePicture(int index) {
  auto* image = hukidashi ? hukidashi->GetComponent<engine::Image>() : nullptr;
  if (!image || index >= static_cast<int>(hukidashiSprite.size())) return;
  image->SetSprite(hukidashiSprite[static_cast<size_t>(index)]);
  image->SetNativeSize();
}

// A step without a record leaves the bubble where it is; z is kept either way.
void tutorialManager::PlaceBubble(int leftState) {
  if (!hukidashi) return;
  if (auto at = layout_.bubble(leftState))
    hukidashi->localPosition = {at->x, at->y, hukidashi->localPosition.z};
}

// Taking the absolute value first makes repeats harmless: 1.5 becomes -1.5, and mirroring again
// still gives -1.5. Closing after AskConfirmAgain relies on this, as plain negation would flip the
// bubble back.
void tutorialManager::MirrorBubble(bool mirrored) {
  if (hukidashi)
    hukidashi->localScale.x = std::fabs(hukidashi->localScale.x) * (mirrored ? -1.f : 1.f);
}

void tutorialManager::MirrorText(bool mirrored) {
  if (text) text->localScale.x = std::fabs(text->localScale.x) * (mirrored ? -1.f : 1.f);
}

// tutorialText holds lookup keys, not wording. The label keeps its old text when there is no
// localizeManager or no such index.
void tutorialManager::SetText(int index) {
  auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
  if (!label || index >= static_cast<int>(tutorialText.size())) return;
  if (localizeManager* texts = scriptManager::Get<localizeManager>(world()))
    label->text = texts->GetString(tutorialText[static_cast<size_t>(index)]);
}

void tutorialManager::MoveText(engine::Vec2 local) {
  if (text) text->localPosition = {local.x, local.y, text->localPosition.z};
}

// The first point belongs to touchStop, the second to touchStop2; without a record both stay put.
void tutorialManager::PlacePanels(int leftState) {
  auto at = layout_.panels(leftState);
  if (!at) return;
  if (touchStop) touchStop->localPosition = {(*at)[0].x, (*at)[0].y, touchStop->localPosition.z};
  if (touchStop2) touchStop2->localPosition = {(*at)[1].x, (*at)[1].y, touchStop2->localPosition.z};
}

void tutorialManager::Pointer(int sceneID) {
  if (effectManager* effects = scriptManager::Get<effectManager>(world()))
    effects->EntryTutorialEffect(sceneID);
}

void tutorialManager::RemovePointer() {
  if (effectManager* effects = scriptManager::Get<effectManager>(world()))
    effects->DeleteTutorialEffect();
}

void tutorialManager::PlayOk() { PlaySE(world(), SoundManager::SE::BUTTON_OK); }

void tutorialManager::QuickOrder() {
  // A failure is only logged; if the customer is gone, KeepReachable goes on to the closing words
  // at the next Update.
  engine::GameObject* customer = world().Find(kCustomerObject);
  if (!customer || !customer->SendMessage(kQuickOrder))
    engine::Log::Warning(std::string(kCustomerObject) + " がいないため、注文を急がせられません");
}

void tutorialManager::DestroyOverlay() {
  // Pointers to the members let the loop clear the members themselves. The helpers test them for
  // null, so later calls, a second destroy included, do nothing.
  for (engine::Ref<engine::GameObject>* part : {&bg, &hukidashi, &text, &touchStop, &touchStop2}) {
    if (*part) world().Destroy(part->get());
    *part = nullptr;
  }
}

void tutorialManager::DestroyIntroduction() {
  for (engine::Ref<engine::GameObject>* part : {&bgOld, &textOld, &textBoard}) {
    if (*part) world().Destroy(part->get());
    *part = nullptr;
  }
}

void tutorialManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  inspector.AddSnapshot("tutorial", this, [this] {
    // The help may stand under either name, so helpOpen is true for the option copy too, while
    // HelpOpen tests kHelpObject alone.
    engine::GameObject* help = world().Find(kHelpObject);
    if (!help) help = world().Find(kOptionHelp);
    const HelpManager* pages = help ? help->GetComponent<HelpManager>() : nullptr;
    const auto& walkThrough = classWide(world()).tutorialManager;
    // Where the two touch-blocking panels stand, [left, bottom, right, top] in canvas units
    // (null once destroyed): what they leave free is what the step lets the player touch.
    auto panel = [](const engine::Ref<engine::GameObject>& stop) {
      if (!stop) return nlohmann::json();
      // Width and height become far edges: x -10, y 20, w 100, h 50 gives [-10, 20, 90, 70].
      engine::Rect r = stop->WorldRect();
      return nlohmann::json::array({r.x, r.y, r.x + r.w, r.y + r.h});
    };
    return nlohmann::json{{"progress", ProgressName(progress)},
                          {"state", state},
                          {"isSitWait", walkThrough.isSitWait},
                          {"isFoodComp", walkThrough.isFoodComp},
                          {"isEatWeight", walkThrough.isEatWeight},
                          {"helpOpen", help != nullptr},
                          {"helpPage", pages ? pages->nowPage : -1},
                          {"panels", {panel(touchStop), panel(touchStop2)}}};
  });
  inspector.AddAction("tutorialManager.TapButton", this, [this] { TapButton(); });
}
