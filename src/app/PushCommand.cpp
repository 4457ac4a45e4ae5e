/*
 * Checks the words after `push` in full before delivering a token or a message, so a mistaken line
 * delivers nothing.
 */
#include "app/PushCommand.h"

#include "platform/services/RecordingPush.h"

std::string RunPushCommand(RecordingPush& push, const std::vector<std::string>& args) {
  constexpr const char* kUsage = "push token TEXT, or push message KEY VALUE [KEY VALUE]...";
  if (args.size() == 2 && args[0] == "token") {
    push.DeliverToken(args[1]);
    return "";
  }
  // `message` plus whole pairs is an odd count; an even one leaves a key without its value.
  if (args.size() < 3 || args[0] != "message" || args.size() % 2 == 0) return kUsage;
  PushService::Data data;
  for (size_t i = 1; i < args.size(); i += 2)
    if (!data.emplace(args[i], args[i + 1]).second)
      return "push message: the key " + args[i] + " comes twice";
  push.DeliverMessage(data);
  return "";
}
