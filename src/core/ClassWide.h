#pragma once

#include <string_view>
#include <unordered_map>

#include "core/PreferenceStore.h"
#include "engine/Component.h"

namespace engine {
class World;
}

// What the game's design makes class-wide, in one object per launch: the world makes it at its
// first use and it goes with the world, so every launch, and every test world, starts from these
// values and nothing carries over from the previous one. Grouped by the class the design names.
struct ClassWide {
  // Binds the store to the platform store, the data folder and the legacy file's key the
  // world was lent.
  explicit ClassWide(engine::World& world);

  struct {
    int windowOpen = 0;  // the windows open now
  } gameManager;
  struct {
    // A new story conversation is playing: arrivals, orders, eating, leaving, cooking and the
    // hurry taps stand still. Set and cleared by the story player; read all over the diner.
    // A quit in the middle of a conversation leaves the next launch with false.
    bool isStoryStop = false;
  } bachan;
  struct {
    // Set by the customers and the stock when the walk-through's awaited moment comes; never
    // cleared while the launch runs.
    bool isSitWait = false;    // a customer reached its seat to order
    bool isFoodComp = false;   // a cooked dish entered the stock
    bool isEatWeight = false;  // a customer's pay bubble appeared
  } tutorialManager;
  struct {
    // The equipment's factors: these are a diner's without any equipment built.
    float cookSpeed = 1;
    int tableNum = 0;
    float orderSpeed = 1, eatSpeed = 1;
    int eatNum = 3, feverWeight = 0;
  } buildManager;
  PreferenceStore preferenceStore;  // the saved progress
  // The manager registry's cache, by object name (names are literals, so the views stay valid).
  std::unordered_map<std::string_view, engine::Ref<engine::Component>> registry;
};

// This launch's ClassWide.
ClassWide& classWide(engine::World& world);
