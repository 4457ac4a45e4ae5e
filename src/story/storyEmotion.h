#pragma once

#include <string_view>

#include "presentation/SoundManager.h"

// What the emotion word of a script line does in a conversation: the talk sound, and the
// emotion mark over the speaker's portrait (an effect index of effectManager, per side).
struct storyEmotion {
  static constexpr int kNoEffect = -1;

  SoundManager::SE se = SoundManager::SE::TALK_NORMAL;
  int leftEffect = kNoEffect;
  int rightEffect = kNoEffect;

  // The entry of a word; any other word, or none, talks plainly without a mark.
  static const storyEmotion& Of(std::string_view word);
  int Effect(int side) const { return side == 0 ? leftEffect : rightEffect; }
};
