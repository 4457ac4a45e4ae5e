/*
 * Moves its object under the canvas and places it among the siblings right after the backdrop.
 */
#include "food/counterLayer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

void counterLayer::Configure(engine::Config&, engine::SceneLinks&) {}

void counterLayer::Awake() {
  engine::GameObject* canvas = world().Find(kCanvas);
  if (!canvas) {
    engine::Log::Error(gameObject()->name() + ": Canvas がないため、置き場所を変えません");
    return;
  }
  gameObject()->SetParent(canvas, false);
  PutInFront(*gameObject());
}

void counterLayer::PutInFront(engine::GameObject& object) {
  engine::GameObject* parent = object.parent();
  engine::GameObject* backdrop = parent ? parent->FindChild(kBackdrop) : nullptr;
  int first = backdrop && backdrop != &object ? backdrop->GetSiblingIndex() + 1 : 0;
  // With the backdrop at 1 and the object at 0, first is 2; taking the object out moves the
  // backdrop to 0, so the right place is 1. An object already behind that place needs no
  // correction.
  if (object.GetSiblingIndex() < first) --first;  // the index counts the object itself
  object.SetSiblingIndex(first);
}
