#include <emscripten.h>

#include "engine/Log.h"
#include "platform/services/DesktopBrowser.h"

// In the browser the page itself opens the address, in a new tab; there is no opener program.
DesktopBrowser::DesktopBrowser(std::string opener) : opener_(std::move(opener)) {}

bool DesktopBrowser::Launch(const std::string& url) {
  // The opened page gets no hold on the game's page. A pop-up blocker's refusal gives no window.
  bool opened = EM_ASM_INT(
                    {
                      var page = window.open(UTF8ToString($0), "_blank");
                      if (!page) return 0;
                      page.opener = null;
                      return 1;
                    },
                    url.c_str()) != 0;
  if (!opened) {
    engine::Log::Warning("browser: the browser refused to open " + url);
    return false;
  }
  return true;
}
