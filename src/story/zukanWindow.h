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

// The collection book ("zukan(Clone)", opened from the customer menu icon): three pages side by
// side inside its object "page", turned by the arrows, the page number buttons and swipes.
class zukanWindow : public engine::Behaviour<zukanWindow> {
 public:
  static constexpr const char* kCloneName = "zukan(Clone)";
  static constexpr int maxPage = 2;
  static constexpr float pageWidth = 640;
  static constexpr float pageSpeed = 0.25f;  // seconds per page move

  int nowPage = 0;
  // Configured.
  std::array<engine::Ref<engine::GameObject>, maxPage + 1> pageNumberObj;
  engine::Ref<engine::GameObject> rightArrow;
  engine::Ref<engine::GameObject> leftArrow;
  engine::Ref<engine::GameObject> page;  // the strip of pages

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;
  // Turns a page on a swipe, unless a view over the book has the pointer.
  void Update() override;

  // One page forward or back, with the page buttons following; nothing at either end.
  void Next();
  void Prev();
  // Straight to a page (the page buttons set their own pictures).
  void GotoPage(int p);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void SendToPageButton(int p, const char* message) const;
  void ShowArrows() const;
  void Slide();
};
