#pragma once

#include <string>
#include <vector>

#include "platform/services/BrowserService.h"

// Opens pages in the desktop's browser with xdg-open. The address is handed over as a single
// argument of the program, with no shell in between, so nothing in it can become a command.
class DesktopBrowser : public BrowserService {
 public:
  explicit DesktopBrowser(std::string opener = "xdg-open");

  bool Open(const std::string& url) override;
  const std::vector<std::string>& opened() const override { return opened_; }

 private:
  std::string opener_;
  std::vector<std::string> opened_;
};
