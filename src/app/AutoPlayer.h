#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// A simple player for long scenarios. It looks at the screen every frame the way a player
// does and makes one move at a time, at most every half second: it answers whatever stands in
// front of the diner (the quit panel, the review prompt, a conversation, the help pages, the
// dish list's completion mark, stray windows), serves orders, takes payments, opens stories,
// and cooks through the dish list (its type tabs and scroll bar) the dish DishPlanner picks.
// It counts only what the game took: a payment when its customer paid, a batch when it joined
// the stove, so that PlayLedger can check that the money adds up.
class AutoPlayer {
 public:
  // The player's hands on the running game. Each returns false once the play must stop (the
  // app ended, or the game logged an error).
  struct Hands {
    std::function<bool(engine::Vec2)> tap;  // press and release at a world point (two frames)
    std::function<bool()> back;             // the back key (one frame)
    std::function<bool()> wait;             // one frame without input
  };
  struct Tally {
    int moves = 0;
    int served = 0;
    int paid = 0;
    int stories = 0;
    int coins = 0;  // coins of the payments collected
    int batches = 0;
    int spent = 0;   // the catalogue price of the batches cooked
    int dishes = 0;  // different dishes cooked
  };

  // Plays `seconds` of frames, then waits until the last coins have landed. The reason the
  // play failed (the diner stood still, the money does not add up), or nothing; a hand that
  // reports the end of the play ends it early, without a reason.
  std::optional<std::string> Play(engine::World& world, double seconds, const Hands& hands);
  const Tally& tally() const { return tally_; }
  nlohmann::json TallyJson() const;

 private:
  class Look;
  // One move, if there is one to make; false when there was none. Each makes one move.
  bool Move(engine::World& world);
  bool AnswerPrompt(engine::World& world, const Look& look);
  bool InConversation(engine::World& world, const Look& look);
  bool TurnHelpPage(const Look& look);
  bool InDishWindows(engine::World& world, const Look& look);
  bool CloseStrayWindow(engine::World& world);
  bool Serve(engine::World& world, const Look& look);
  bool CollectPayment(engine::World& world, const Look& look);
  bool StartStory(engine::World& world, const Look& look);
  bool StartCooking(engine::World& world, const Look& look);
  bool TapAway(engine::World& world, engine::GameObject* bubble,
               const std::function<void()>& taken);

  // The dish list and the cook window.
  void FindDish(engine::World& world, engine::GameObject& list);
  void OrderBatch(engine::World& world, engine::GameObject& window);
  void CloseWith(engine::World& world, engine::GameObject& window, const char* button);

  // Hands, looking first: only what a tap at its centre would reach, and not what the game
  // refused a moment ago.
  bool Tap(engine::World& world, engine::GameObject* target);
  void TapAt(engine::Vec2 point);
  void Back();
  engine::GameObject* Reachable(engine::World& world, const Look& look, const char* name);
  static bool Reaches(engine::World& world, engine::GameObject* target);
  bool Refused(const engine::GameObject* target, int64_t frame);
  void Refuse(engine::GameObject* target, int64_t frame);

  static engine::Vec2 CentreOf(const engine::GameObject* object);

  Tally tally_;
  std::set<int> cooked_;
  const Hands* hands_ = nullptr;
  bool stopped_ = false;
  bool windingUp_ = false;  // the time is up: it only clears the screen
  int64_t nextMove_ = 0;
  int64_t nextPlan_ = 0;
  int wanted_ = -1;                              // the dish it is looking for in the dish list
  engine::Ref<engine::GameObject> list_;         // the dish list it has been looking at
  int listMoves_ = 0;                            // moves spent in that list
  engine::Ref<engine::GameObject> closingSeen_;  // the conversation whose strip or ending it saw
  std::vector<std::pair<engine::Ref<engine::GameObject>, int64_t>>
      refused_;  // and until which frame
};
