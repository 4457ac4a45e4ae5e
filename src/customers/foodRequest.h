#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The order bubble over a seated customer: it holds the icon of the one dish ordered. When
// the icon is served the bubble takes the portion from the stock, lets its customer eat and
// goes.
class foodRequest : public engine::Behaviour<foodRequest> {
 public:
  static constexpr int REQUESTMAX = 1;
  static constexpr const char* kSetRequest = "SetRequest";        // int: the dish
  static constexpr const char* kSetID = "SetID";                  // int: the customer
  static constexpr const char* kDeleteRequest = "DeleteRequest";  // int: the dish served

  engine::Ref<engine::GameObject> requestObj;  // the icon template
  int requestNum = 0;
  std::array<int, REQUESTMAX> requestID{-1};
  int customerID = 0;
  std::array<engine::Ref<engine::GameObject>, REQUESTMAX> requestObjList;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;

  void SetRequest(int dish);
  void SetID(int id) { customerID = id; }
  void DeleteRequest(int dish);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
