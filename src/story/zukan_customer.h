#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// One customer's entry in the collection book: picture (eating, while met), name, satisfaction
// ring and a favourite dish; "???" and a dark picture while not met. The everyday customers 0
// and 1 show their description instead. A met story customer's entry opens the detail view.
class zukan_customer : public engine::Behaviour<zukan_customer> {
 public:
  static constexpr const char* kSetCharaNewMark = "SetCharaNewMark";
  static constexpr const char* kInfoButton = "infoButton";
  static constexpr const char* kUnknownName = "???";
  static constexpr int eatAnimTop = 8;  // first eating-front picture of a customer
  static constexpr int animMax = 10;
  static constexpr float animChangeTime = 0.15f;

  // Configured.
  int customerID = 0;
  engine::Ref<engine::Text> nameText, percent, infoText;
  engine::Ref<engine::Image> image, foodImage, circle;
  engine::Ref<engine::GameObject> newMark;
  engine::Ref<engine::GameObject> zukanDetail;  // template of the detail view

  // Eating animation.
  int animIndex = 0;
  std::array<int, animMax> animPattern{0, 1, 2, 3, 4, 5, 4, 5, 4, 5};
  float animTime = 0;
  bool isOpen = false;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  // Fills the entry each time it appears.
  void OnEnable() override;
  void Update() override;

  void Init();
  void SetCharaNewMark();
  // Opens the detail view of a met story customer.
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  bool ValidCustomer() const;
  void ShowEatingPicture();
  void ShowFavouriteDish();
  void InitEveryday();
  void InitStoryCustomer();
};
