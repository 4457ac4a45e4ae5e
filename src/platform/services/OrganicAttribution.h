#pragma once

#include <string>

#include "platform/services/AttributionService.h"

// Attribution where no attribution service exists (the desktop, headless runs): every install
// is an organic one, and it says so, once it has a developer key and an app identifier:
// {"status":"Organic","appId":"<identifier>","message":"organic install"}. Without either it
// answers with the error. It remembers only whether it was given a key, never the key.
class OrganicAttribution : public AttributionService {
 public:
  void Init(const std::string& devKey) override;
  void SetAppId(const std::string& appId) override;
  void LoadConversionData(engine::World& world, const std::string& callbackObject,
                          const std::string& onData, const std::string& onError) override;

 private:
  bool hasKey_ = false;
  std::string appId_;
};
