#pragma once

#include <functional>
#include <vector>

namespace engine {

// Tells every listener of a slider or scroll bar its new value. The list is copied first, so a
// listener may add or remove listeners while being told.
inline void NotifyValueChanged(const std::vector<std::function<void(float)>>& listeners,
                               float value) {
  auto copy = listeners;
  for (auto& listener : copy)
    if (listener) listener(value);
}

}  // namespace engine
