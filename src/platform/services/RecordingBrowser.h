#pragma once

#include <string>
#include <vector>

#include "platform/services/BrowserService.h"

// The headless browser: opens nothing, remembers every address it accepted, and refuses the
// same addresses the desktop does.
class RecordingBrowser : public BrowserService {
 public:
  bool Open(const std::string& url) override;
  const std::vector<std::string>& opened() const override { return opened_; }

 private:
  std::vector<std::string> opened_;
};
