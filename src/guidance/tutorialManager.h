#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "guidance/tutorialLayout.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}

// The first-run walk-through: after the help pages and the introduction picture it leads the
// player through one whole service (the first customer sits, a dish is cooked, served and paid
// for) under a dark overlay with a speech bubble, a pointer and two panels that leave only a
// strip of the screen to touch. When it ends it writes "Help", and from then on the game saves.
class tutorialManager : public engine::Behaviour<tutorialManager> {
 public:
  // The phase the rest of the game reads.
  enum class PROGRESS { START = 0, CUSTOMER, DOING, NONE };

  static constexpr const char* kObjectName = "tutorialManager";
  static constexpr const char* kTapButton = "TapButton";  // message: a player action happened
  static constexpr const char* kHelpKey = "Help";
  static constexpr const char* kHelpObject = "HelpManager";
  static constexpr const char* kCustomerObject = "customer(Clone)";
  static constexpr int kFinished = 13;
  static constexpr int kSkipped = 100;
  static constexpr int kServeState = 7;  // the step at which the order bubble may be tapped
  static constexpr int kTextCount = 10;

  static const char* ProgressName(PROGRESS p);

  PROGRESS progress = PROGRESS::NONE;  // a first run configures START
  int state = -2;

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
  void AskOpenDishList();  // entering step 2
  void AskCook();          // entering step 3
  void AskConfirm();       // entering step 4
  void AwaitDish();        // entering step 5
  void AskServe();         // entering step 7
  void AwaitPay();         // entering step 8
  void AskPay();           // entering step 9
  void AskStock();         // entering step 10
  void AskConfirmAgain();  // entering step 11
  void Closing();          // entering step 12

  // The pieces of a step.
  void ShowOverlay(bool shown);
  void ShowBubble(bool shown);
  void SetOverlayPicture(int index, bool nativeSize);
  void SetBubblePicture(int index);
  void PlaceBubble(int forState);
  void MirrorBubble(bool mirrored);
  void MirrorText(bool mirrored);
  void SetText(int index);
  void MoveText(engine::Vec2 local);
  void PlacePanels(int forState);
  void Pointer(int sceneID);
  void RemovePointer();
  void PlayOk();
  void QuickOrder();
  void DestroyOverlay();
  void DestroyIntroduction();
  void RegisterInspection();

  tutorialLayout layout_;
  engine::Vec3 bubbleHome_;  // where the scene put the bubble: its place at step 1
};
