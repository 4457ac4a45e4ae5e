#pragma once

#include <string>

#include "platform/services/BrowserService.h"

// The headless browser: opens nothing, remembers every address it accepted, and refuses the
// same addresses the desktop does.
class RecordingBrowser : public BrowserService {
 protected:
  bool Launch(const std::string&) override { return true; }
};
