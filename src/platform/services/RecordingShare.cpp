/*
 * Keeps each post in memory and reports success; a permission request is answered at once, inside
 * the call.
 */
#include "platform/services/RecordingShare.h"

#include "engine/Log.h"

bool RecordingShare::Share(const Post& post, const std::string&) {
  posted_.push_back(post);
  engine::Log::Info(std::string("share: posted to ") + NetworkName(post.network));
  return true;
}

void RecordingShare::RequestWritePermission(const std::function<void(bool granted)>& answered) {
  // ASK_REFUSES stays as it is, so each later request is refused too.
  if (permission_ == Permission::ASK_GRANTS) permission_ = Permission::GRANTED;
  answered(permission_ == Permission::GRANTED);
}
