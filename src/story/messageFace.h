#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class SceneLinks;
class Text;
}  // namespace engine

// One speech balloon of the conversation screen. The player sizes it for the whole line
// ("SetWindow") and then reveals the line letter by letter ("SetText"). A balloon hugs its
// speaker's side of the screen: the right-hand template is mirrored, its label mirrored back.
class messageFace : public engine::Behaviour<messageFace> {
 public:
  static constexpr float kCharWidth = 23;   // one character of the label
  static constexpr float kLineHeight = 36;  // one line, and the balloon's margin
  static constexpr float kScreenWidth = 640;
  static constexpr float kSideMargin = 60;  // from the speaker's screen edge
  // The balloon picture's body leaves room for the tail on the speaker's side and a thin edge
  // on the other; the writing keeps kPadding from the body on both sides.
  static constexpr float kTailWidth = 12;
  static constexpr float kEdgeWidth = 2;
  static constexpr float kPadding = 18;

  engine::Ref<engine::Text> text;  // the label; configured
  int maxLength = -1;              // longest line so far, in characters
  int lineCount = 1;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;

  void SetText(const std::string& msg);
  void SetWindow(const std::string& msg);
  void SetAlpha(float alpha);
  int GetMaxLength() const { return maxLength; }
  int GetLine() const { return lineCount; }

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
