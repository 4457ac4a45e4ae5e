#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class World;
}

// The simple player's books for one play. The money must come out as the coins of the
// payments the game accepted less the catalogue price of the batches it accepted, and the
// lifetime earnings as those coins alone; coins already on their way at the start count too.
// The money cap cuts coins off: the earnings then stop at the cap, and the money can only be
// held to the bounds the cut allows. The books also time how long customers have waited
// without any money coming in.
class PlayLedger {
 public:
  static constexpr int64_t kStallSeconds = 3600;

  // Opens the books on the game as it stands.
  explicit PlayLedger(engine::World& world);

  // Once a frame, with the coins of the payments collected so far: the reason, once customers
  // have waited for a whole hour of the wall clock with no money coming in.
  std::optional<std::string> Watch(engine::World& world, int coins);
  // At the end, once every coin has landed: the reason the money does not add up, if it does not.
  std::optional<std::string> Close(engine::World& world, int coins, int spent) const;

 private:
  int money_ = 0;
  int totalMoney_ = 0;
  int flying_ = 0;        // coins on their way at the start
  int flyingEarned_ = 0;  // those of them that also count as earnings
  int coins_ = 0;
  int64_t lastWatch_ = 0;
  int64_t waited_ = 0;  // wall-clock ticks customers waited since money last came in
};
