#include "platform/services/DesktopBrowser.h"

#include "engine/Log.h"
#include "platform/services/ChildProcess.h"

DesktopBrowser::DesktopBrowser(std::string opener) : opener_(std::move(opener)) {}

bool DesktopBrowser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("browser: refused to open '" + url + "': not an http or https address");
    return false;
  }
  std::string error;
  pid_t pid = childProcess::Start({opener_, url}, &error);
  if (pid < 0) {
    engine::Log::Error("browser: " + error);
    return false;
  }
  // The opener hands the page to the browser and ends.
  childProcess::Detach(pid);
  opened_.push_back(url);
  engine::Log::Info("browser: opened " + url);
  return true;
}
