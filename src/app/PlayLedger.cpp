/*
 * Checks the money of a play against the coins and spending the player counted, and notices a
 * diner that has stopped earning. The constructor notes the opening balances and the coins already
 * in flight; Watch adds up waiting time from the gaps between its calls; Close sets the final
 * balances against the opening ones. Watch and Close answer with nothing while all is well,
 * otherwise with a sentence for the user.
 */
#include "app/PlayLedger.h"

#include <algorithm>

#include "core/ClassWide.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/baseCustomer.h"
#include "customers/customerManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "food/cookPointManager.h"
#include "shop/GoldHorn.h"

namespace {

int Waiting(engine::World& world) {
  int waiting = 0;
  for (engine::GameObject* o : world.FindGameObjectsWithTag(customerManager::kCustomerTag))
    if (auto* c = o->GetComponent<baseCustomer>(); c && !c->removed())
      waiting += c->state == baseCustomer::STATE::SITWAIT || c->state == baseCustomer::STATE::PAY;
  return waiting;
}

// What stood in the way, as far as the screen tells.
std::string Screen(engine::World& world) {
  gameManager* game = scriptManager::Get<gameManager>(world);
  cookPointManager* points = scriptManager::Get<cookPointManager>(world);
  return std::to_string(Waiting(world)) + " waiting now, " +
         std::to_string(classWide(world).gameManager.windowOpen) + " windows open, story pause " +
         (classWide(world).bachan.isStoryStop ? "on" : "off") + ", money " +
         std::to_string(game ? game->money : 0) + ", cook points " +
         std::to_string(points ? points->lifeNow : 0);
}

int Capped(long long money) {
  return static_cast<int>(std::min<long long>(money, gameManager::MONEYMAX));
}

}  // namespace

PlayLedger::PlayLedger(engine::World& world) : lastWatch_(world.clock().Now()) {
  if (gameManager* game = scriptManager::Get<gameManager>(world)) {
    money_ = game->money;
    totalMoney_ = game->totalMoney;
  }
  world.VisitActive([this](engine::GameObject* o) {
    if (auto* coin = o->GetComponent<GoldHorn>()) {
      ++flying_;
      flyingEarned_ += coin->canGetXP;
    }
    return true;
  });
}

std::optional<std::string> PlayLedger::Watch(engine::World& world, int coins) {
  int64_t now = world.clock().Now();
  // A changed coin count starts the wait afresh. While it stays the same, time adds up only in
  // calls that find someone waiting; an empty diner neither adds to the wait nor clears it.
  if (coins != coins_) {
    coins_ = coins;
    waited_ = 0;
  } else if (Waiting(world) > 0) {
    waited_ += now - lastWatch_;
  }
  lastWatch_ = now;
  if (waited_ < kStallSeconds * engine::kTicksPerSecond) return std::nullopt;
  return "the diner stood still: customers waited for an hour and no money came in (" +
         Screen(world) + ")";
}

std::optional<std::string> PlayLedger::Close(engine::World& world, int coins, int spent) const {
  gameManager* game = scriptManager::Get<gameManager>(world);
  if (!game) return "the game controller is gone";
  // Widened before multiplying, so that large sums reach Capped without overflowing an int. A coin
  // in flight at the start without canGetXP counts in paidIn but not here.
  long long earned = static_cast<long long>(GoldHorn::kValue) * (coins + flyingEarned_);
  long long paidIn = static_cast<long long>(GoldHorn::kValue) * (coins + flying_);
  int expectedTotal = Capped(totalMoney_ + earned);
  // Without the cap both bounds are the same figure.
  int lowest = Capped(money_ + paidIn) - spent;
  // Were the cap 1000, with 990 at the start, 30 paid in and 20 spent, landing every coin first
  // would give 1000 - 20 = 980, and spending first 970 + 30 = 1000; Close accepts both and what
  // lies between.
  int highest = Capped(money_ + paidIn - spent);
  if (game->totalMoney == expectedTotal && game->money >= lowest && game->money <= highest)
    return std::nullopt;
  std::string expectedMoney = lowest == highest
                                  ? std::to_string(lowest)
                                  : std::to_string(lowest) + " to " + std::to_string(highest);
  return "money does not add up: " + std::to_string(coins) + " coins paid out and " +
         std::to_string(spent) + " spent on cooking (and " + std::to_string(flying_) +
         " coins on their way at the start), so the lifetime earnings should be " +
         std::to_string(expectedTotal) + " and the money " + expectedMoney + ", but they are " +
         std::to_string(game->totalMoney) + " and " + std::to_string(game->money);
}
