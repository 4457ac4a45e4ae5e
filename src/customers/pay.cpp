#include "customers/pay.h"

#include "core/ClassWide.h"
#include "core/scriptManager.h"
#include "customers/BubbleTapGate.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "guidance/tutorialManager.h"
#include "presentation/SoundManager.h"

void pay::Configure(engine::Config&, engine::SceneLinks&) {}

// The walk-through waits for the first payment bubble.
void pay::Start() { classWide(world()).tutorialManager.isEatWeight = true; }

void pay::OnPointerDown(const engine::PointerEvent&) { OnTap(); }

// Paying is never held back by the walk-through, only by a screen in front.
void pay::OnTap() {
  if (ScreenInFrontOfBubbles(world())) return;
  if (engine::GameObject* customer = gameObject()->parent()) customer->SendMessage(kBye);
  PlaySE(world(), SoundManager::SE::COIN);
  if (tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world()))
    tutorial->TapButton();
}
