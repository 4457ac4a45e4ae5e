// The customer's flip-book: walking, eating and waiting frames, mirrored for right and left.
#include "customers/baseCustomer.h"

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/SpriteRenderer.h"

namespace {

constexpr int kWalkCycle = 4;
constexpr int kEatCycle = 16;

// Places 1, 3, 5 and 7 face away from the viewer; all others face it.
bool FacesViewer(int place) { return !(place >= 1 && place <= 7 && place % 2 == 1); }

// Customers whose eating at a front-facing place plays the second eating order.
bool EatsTheSecondWay(int id) { return id == 1 || id == 3 || id == 5 || id == 9; }

}  // namespace

// Restarts the flip-book with the state, but leaves animTime running, so the first frame may show
// for less than animChangeTime.
void baseCustomer::ChangeAnimation(STATE newState) {
  animIndex = 0;
  state = newState;
}

// Moves on by at most one frame per call, dropping surplus time; animIndex is wrapped only later,
// in FrameNow, because the cycle length depends on the state.
void baseCustomer::Animate() {
  animTime += world().time().deltaTime;
  if (animTime >= animChangeTime) {
    animTime = 0;
    animIndex += 1;
  }
  ShowFrame(FrameNow());
}

int baseCustomer::FrameNow() {
  switch (state) {
    case STATE::WALK:
    case STATE::OUT: {
      // Must come before the array lookup: SetOut changes the state without resetting animIndex,
      // so an eating index such as 9 can arrive here, past the four walking entries.
      if (animIndex >= kWalkCycle) animIndex = 0;
      bool away = direction == DIRECTION::BACK || direction == DIRECTION::LEFT;
      // LEFT shares the back frames and RIGHT the front ones; entry 2 of the back walk gives frame
      // 2 + 4 = 6.
      return away ? walkBackIndex[static_cast<size_t>(animIndex)] + kWalkBack
                  : walkFrontIndex[static_cast<size_t>(animIndex)] + kWalkFront;
    }
    case STATE::SITWAIT:
    case STATE::EAT:
    case STATE::PAY:
    case STATE::STORY: {
      if (animIndex >= kEatCycle) animIndex = 0;
      // A customer having only drinks holds the waiting pose even in EAT.
      bool waiting = state != STATE::EAT || OnlyDrinks();
      size_t i = static_cast<size_t>(animIndex);
      if (FacesViewer(placeIndex)) {
        if (waiting) return kIdle;
        return (EatsTheSecondWay(param->ID) ? eatFrontIndex2[i] : eatFrontIndex[i]) + kEatFront;
      }
      // There is no separate idle frame from behind, so waiting holds the first entry of the
      // eating order.
      return (waiting ? eatBackIndex[0] : eatBackIndex[i]) + kEatBack;
    }
    case STATE::STANDWAIT:
    case STATE::REQUEST:
      break;
  }
  animIndex = 0;
  return 0;
}

void baseCustomer::ShowFrame(int frame) {
  customerManager* roster = scriptManager::Get<customerManager>(world());
  if (!material || !roster) return;
  material->sprite = engine::Sprite{roster->GetTexture(param->ID, frame), {}};
}

void baseCustomer::ChangeDirection(DIRECTION d) {
  animIndex = 0;
  direction = d;
  Animate();
  bool mirrored = d == DIRECTION::RIGHT || d == DIRECTION::LEFT;
  gameObject()->localScale = {mirrored ? -baseScale_ : baseScale_, baseScale_};
}
