#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small text forms of scenario scripts and command-line options.
namespace ScriptText {

// Splits a line at blanks; double quotes group blanks into one argument ("\"" inside quotes is
// a quote); a "#" outside quotes starts a comment. Nothing, with a reason, for an open quote.
std::optional<std::vector<std::string>> Tokenize(std::string_view line, std::string* problem);

// "2.5s", "95m", "3h", "2d", "500ms", or a plain number of seconds. Nothing if malformed,
// negative, or too large for a finite number of seconds.
std::optional<double> ParseDuration(std::string_view text);

// The longest stretch of play one command may ask for (run, play, frames, a run-until timeout,
// --after). Frames run one by one: a week of them still finishes, and longer runs are split.
constexpr double kLongestPlay = 7 * 86400;
// A duration of play: as ParseDuration, and at most kLongestPlay. Nothing, with the reason
// (naming the text and the limit), otherwise.
std::optional<double> ParsePlayTime(std::string_view text, std::string* problem);

}  // namespace ScriptText
