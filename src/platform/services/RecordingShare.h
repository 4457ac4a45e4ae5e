#pragma once

#include <string>
#include <vector>

#include "platform/services/ShareService.h"

// The headless share plugin: posts nothing, remembers every post, and keeps the storage
// permission as the runner sets it (granted, or not yet with the answer a request gets).
class RecordingShare : public ShareService {
 public:
  bool Share(const Post& post, const std::string& appMissing) override;
  void RequestWritePermission(const std::function<void(bool granted)>& answered) override;
  Permission permission() const override { return permission_; }
  const std::vector<Post>& posted() const override { return posted_; }

  void SetPermission(Permission permission) { permission_ = permission; }

 private:
  Permission permission_ = Permission::GRANTED;
  std::vector<Post> posted_;
};
