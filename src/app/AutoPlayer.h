#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}

// A simple player for long scenarios: it looks at the screen the way a player does and makes
// one move at a time — closes a finished conversation, taps story, payment and order bubbles
// and coins, and cooks a batch through the dish list whenever the counter has room. It keeps
// its own account of what it paid for cooking, so that the runner can check that the money
// adds up at the end.
class AutoPlayer {
 public:
  struct Hands {
    std::function<void(engine::Vec2)> tap;  // press and release at a world point
    std::function<void()> back;             // the back key
    std::function<nlohmann::json()> look;   // the runner's snapshot of the game, now
  };
  struct Tally {
    int moves = 0;
    int served = 0;
    int paid = 0;
    int stories = 0;
    int coins = 0;
    int batches = 0;
    int spent = 0;  // money paid for the batches it ordered
  };

  // One move, if there is one to make.
  void Move(engine::World& world, const Hands& hands);
  const Tally& tally() const { return tally_; }
  nlohmann::json TallyJson() const;

 private:
  bool InConversation(engine::World& world, const Hands& hands);
  bool Cook(engine::World& world, const Hands& hands);
  void OrderBatch(engine::World& world, const Hands& hands);
  bool TapFirst(engine::World& world, const char* name, const Hands& hands);
  static engine::GameObject* FirstActive(engine::World& world, const std::string& name, int nth = 1);
  static engine::Vec2 CentreOf(const engine::GameObject* object);

  Tally tally_;
};
