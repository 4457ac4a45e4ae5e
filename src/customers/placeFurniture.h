#pragma once

#include <array>
#include <optional>

#include "customers/customerManager.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// Shows the furniture of the places the diner has: the stool (or cushion) of every built
// place, and each table once one of its places is built. Places come with the equipment, so
// the floor of a new diner holds only its first tables.
class placeFurniture : public engine::Behaviour<placeFurniture> {
 public:
  // The table each place sits at, configured; two places share a table.
  std::array<engine::Ref<engine::GameObject>, customerManager::placeMax> placeTable;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Update() override;

 private:
  void Show(const customerManager& roster);

  std::optional<std::array<bool, customerManager::placeMax>> shown_;
};
