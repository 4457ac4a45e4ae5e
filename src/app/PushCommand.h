#pragma once

#include <string>
#include <vector>

class RecordingPush;

// The runner's `push token TEXT` and `push message KEY VALUE [KEY VALUE]...`: a registration
// token or a message with that data, delivered to the app (held until it listens). The
// arguments are those after `push`; "" when delivered, else what is wrong with them.
std::string RunPushCommand(RecordingPush& push, const std::vector<std::string>& args);
