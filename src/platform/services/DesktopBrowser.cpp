#include "platform/services/DesktopBrowser.h"

#include "engine/Log.h"
#include "platform/services/ChildProcess.h"

DesktopBrowser::DesktopBrowser(std::string opener) : opener_(std::move(opener)) {}

bool DesktopBrowser::Launch(const std::string& url) {
  std::string error;
  pid_t pid = childProcess::Start({opener_, url}, &error);
  if (pid < 0) {
    engine::Log::Error("browser: " + error);
    return false;
  }
  // The opener hands the page to the browser and ends.
  childProcess::Detach(pid);
  return true;
}
