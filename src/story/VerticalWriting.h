#pragma once

#include <string>

// Japanese set top to bottom in a label that lays lines out across: one character a line, a
// space a blank line, the long vowel mark upright. Punctuation and brackets keep the shapes
// the fonts give them for writing across, so text meant for a column leaves them out.
std::string VerticalColumn(const std::string& line);
