#pragma once

#include <string>

#include "platform/services/BrowserService.h"

// Opens pages in the desktop's browser with xdg-open. The address is handed over as a single
// argument of the program, with no shell in between, so nothing in it can become a command.
class DesktopBrowser : public BrowserService {
 public:
  explicit DesktopBrowser(std::string opener = "xdg-open");

 protected:
  bool Launch(const std::string& url) override;

 private:
  std::string opener_;
};
