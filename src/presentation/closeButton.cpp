#include "presentation/closeButton.h"

#include "engine/World.h"

namespace {

constexpr const char* kConversation = "EventManager(Clone)";

}  // namespace

bool closeButton::BackKeyCloses() const { return !world().Find(kConversation); }
