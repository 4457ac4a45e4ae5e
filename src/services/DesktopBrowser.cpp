/*
 * Opens web addresses by starting the opener program as a child process, without waiting for it to
 * end. Started pids stay in running_ until Reap, run at the next Open and at destruction, collects
 * them.
 */
#include "services/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

extern char** environ;

DesktopBrowser::DesktopBrowser(std::string opener) : opener_(std::move(opener)) {}

DesktopBrowser::~DesktopBrowser() { Reap(); }

bool DesktopBrowser::Open(const std::string& url) {
  Reap();
  if (!IsWebAddress(url)) {
    engine::Log::Warning("browser: refused to open '" + url + "': not an http or https address");
    return false;
  }
  std::string program = opener_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself. The address is an argument of its own, so no
  // shell interprets it.
  if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
    engine::Log::Error("browser: could not start " + opener_ + ": " + std::strerror(error));
    return false;
  }
  running_.push_back(pid);
  opened_.push_back(url);
  engine::Log::Info("browser: opened " + url);
  return true;
}

void DesktopBrowser::Reap() {
  // With WNOHANG, waitpid gives 0 while the child still runs, which keeps the entry.
  std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}
