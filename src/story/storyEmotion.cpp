/*
 * Looks an emotion word up in a fixed table that gives its talk sound and an effect index for each
 * side.
 */
#include "story/storyEmotion.h"

#include <map>
#include <string>

// Returns a reference to a static entry, so a caller may hold it after the call, even if `word`
// was a temporary.
const storyEmotion& storyEmotion::Of(std::string_view word) {
  using SE = SoundManager::SE;
  // One table shared by every conversation.
  static const std::map<std::string, storyEmotion, std::less<>> kWords = {
      {"笑い", {SE::TALK_LAUGH, 1, 1}},        {"喜び", {SE::TALK_JOY, 0, 6}},
      {"怒る", {SE::TALK_ANGRY, 2, 2}},        {"困る", {SE::TALK_WORRIED, 4, 4}},
      {"落ち込む", {SE::TALK_FEELDOWN, 3, 3}}, {"悲しい", {SE::TALK_FEELDOWN, 3, 3}},
      {"うろたえる", {SE::TALK_PANIC, 5, 5}},  {"？", {SE::TALK_QUESTION, 8, 9}},
      {"！", {SE::TALK_SUPRISED, 10, 10}},
  };
  static const storyEmotion kPlain;
  // The map's std::less<> lets a string_view be searched without building a std::string.
  auto it = kWords.find(word);
  return it == kWords.end() ? kPlain : it->second;
}
