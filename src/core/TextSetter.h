#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// The message that sets a label's text, answered by every TextSetter and by the conversation's
// balloons; a plain name beside the template, so that senders need not name a component.
namespace textSetter {
inline constexpr const char* kSetText = "SetText";
}

// A component that owns a text label and shows what the message textSetter::kSetText brings.
template <class Derived>
class TextSetter : public engine::Behaviour<Derived> {
 public:
  static constexpr const char* kSetText = textSetter::kSetText;

  void SetText(const std::string& text) {
    if (auto* label = this->gameObject()->template GetComponent<engine::Text>()) label->text = text;
  }

 protected:
  void RegisterMessages(engine::MessageTable& table) override {
    table.OnString(kSetText, [this](const std::string& text) { SetText(text); });
  }
};

// The label of the day's name.
class dayText : public TextSetter<dayText> {
 public:
  template <class... A>
  void Configure(A&...) {}
};

// The label of the time left until the next day.
class nextDayText : public TextSetter<nextDayText> {
 public:
  template <class... A>
  void Configure(A&...) {}
};
