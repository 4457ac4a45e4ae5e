#include "platform/headless/BlankPng.h"

namespace headless {

// The browser build has no libpng, and a headless run (a script) has no use in a page: scripts
// and their screenshots are the desktop build's.
bool WriteBlankPng(const std::filesystem::path&, int, int, const unsigned char (&)[3],
                   std::string* reason) {
  if (reason)
    *reason = "the browser build writes no headless screenshots; scripts run on the desktop";
  return false;
}

}  // namespace headless
