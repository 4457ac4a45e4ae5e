#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ControllerCalls.h"
#include "core/gameManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "guidance/tutorialLayout.h"
#include "presentation/TutorialGate.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
class World;
}  // namespace engine

// What the walk-through asks of the dish stock (food's foodStockManager answers): the dish in
// a stock place counted from the first, -1 where there is none.
class DishStock {
 public:
  static constexpr const char* kObjectName = controllerCalls::kFoodStockManager;
  virtual int GetFoodIDfromFirst(int number) const = 0;

 protected:
  ~DishStock() = default;
};

// The first-run walk-through: after the help pages and the introduction picture it leads the
// player through one whole service (the first customer sits, a dish is cooked, served and paid
// for) under a dark overlay with a speech bubble, a pointer and two panels that leave only a
// strip of the screen to touch. When it ends it writes "Help", and from then on the game saves.
class tutorialManager : public engine::Behaviour<tutorialManager>, public WalkThrough {
 public:
  // The phase the rest of the game reads.
  enum class PROGRESS { START = 0, CUSTOMER, DOING, NONE };

  // The walk-through's steps (the values of `state`), named after what each waits for.
  enum STEP : int {
    HELP_AND_INTRO = -2,
    INTRO_FADE = -1,
    FIRST_TAP = 0,
    WAIT_SEATED = 1,
    OPEN_DISH_LIST = 2,
    COOK = 3,
    CONFIRM_COOK = 4,
    WAIT_COOKED = 5,
    SHOW_DISH = 6,
    SERVE = 7,
    WAIT_EATEN = 8,
    COLLECT = 9,
    COOK_FOR_STOCK = 10,
    CONFIRM_AGAIN = 11,
    CLOSING = 12,
    FINISHED = 13,
    SKIPPED = 100,
  };

  static constexpr const char* kObjectName = WalkThrough::kObjectName;
  static constexpr const char* kTapButton = "TapButton";  // message: a player action happened
  // Message to the walk-through's customer: order at once instead of after its wait.
  static constexpr const char* kQuickOrder = "QuickOrder";
  static constexpr const char* kHelpKey = gameManager::kHelp;
  static constexpr const char* kHelpObject = gameManager::kHelpManager;
  static constexpr const char* kCustomerObject = "customer(Clone)";
  static constexpr int kTextCount = 10;

  static const char* ProgressName(PROGRESS p);
  // The walk-through's phase; NONE where the scene has none.
  static PROGRESS Progress(engine::World& world);
  // Whether a tap on a customer's order bubble may serve: in normal play, and during the
  // walk-through only at its SERVE step.
  static bool AllowsServing(engine::World& world);

  PROGRESS progress = PROGRESS::NONE;  // a first run configures START
  int state = HELP_AND_INTRO;

  // The overlay, bubble and the panels that block touches, configured.
  engine::Ref<engine::GameObject> bg;
  engine::Ref<engine::GameObject> hukidashi;
  engine::Ref<engine::GameObject> touchStop;
  engine::Ref<engine::GameObject> touchStop2;
  engine::Ref<engine::GameObject> text;
  // The introduction picture, its text and the board behind the text.
  engine::Ref<engine::GameObject> bgOld;
  engine::Ref<engine::GameObject> textOld;
  engine::Ref<engine::GameObject> textBoard;
  float bgOldFadeOutTime = 10;
  float bgOldFadeOutCount = 0;
  std::vector<std::string> bgSprite;         // overlay pictures by step
  std::vector<std::string> hukidashiSprite;  // bubble pictures by step
  std::vector<std::string> tutorialText;     // text keys of the ten bubbles
  engine::Ref<engine::GameObject> foodWindow;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  // Each run of the game starts with the flags down, as an app start does.
  void Awake() override;
  // Skips the whole walk-through once "Help" is stored.
  void Start() override;
  // The introduction and the steps that wait for a moment or a tap.
  void Update() override;

  PROGRESS GetProgress() const { return progress; }
  bool IsOver() const override { return progress == PROGRESS::NONE; }
  void SetProgress(PROGRESS nextProgress) { progress = nextProgress; }
  // The player did what the current step asks (steps that advance by action); otherwise nothing.
  void TapButton();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  // The introduction, then the steps that wait for a moment or a tap.
  void IntroWait();
  void IntroFade();
  void FrameOrTapStep();
  // An action step whose window or customer went away waits for something that can still come.
  void KeepReachable();
  void Finish();
  bool HelpOpen() const;
  bool Tapped() const;
  bool Exists(const char* name) const;
  bool StockHasDish() const;

  // What each step shows and asks for; also used to go back a step when the player closed the
  // window the step was about.
  void AskOpenDishList();  // entering OPEN_DISH_LIST
  void AskCook();          // entering COOK
  void AskConfirm();       // entering CONFIRM_COOK
  void AwaitDish();        // entering WAIT_COOKED
  void AskServe();         // entering SERVE
  void AwaitPay();         // entering WAIT_EATEN
  void AskPay();           // entering COLLECT
  void AskStock();         // entering COOK_FOR_STOCK
  void AskConfirmAgain();  // entering CONFIRM_AGAIN
  void Closing();          // entering CLOSING

  // The pieces of a step.
  void ShowOverlay(bool shown);
  void ShowBubble(bool shown);
  void SetOverlayPicture(int index, bool nativeSize);
  void SetBubblePicture(int index);
  // The layout is keyed by the step whose end places them: the step being left.
  void PlaceBubble(int leftState);
  void MirrorBubble(bool mirrored);
  void MirrorText(bool mirrored);
  void SetText(int index);
  void MoveText(engine::Vec2 local);
  void PlacePanels(int leftState);
  void Pointer(int sceneID);
  void RemovePointer();
  void PlayOk();
  void QuickOrder();
  void DestroyOverlay();
  void DestroyIntroduction();
  void RegisterInspection();

  tutorialLayout layout_;
  engine::Vec3 bubbleHome_;  // where the scene put the bubble: its place at WAIT_SEATED
};
