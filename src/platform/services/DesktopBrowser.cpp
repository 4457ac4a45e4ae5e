#include "platform/services/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/Log.h"

extern char** environ;

DesktopBrowser::DesktopBrowser(std::string opener) : opener_(std::move(opener)) {}

bool DesktopBrowser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("browser: refused to open '" + url + "': not an http or https address");
    return false;
  }
  std::string program = opener_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // The browser inherits nothing of the game but the standard streams: libraries open some
  // files without close-on-exec (the fonts, a streamed music file), so every other descriptor
  // is closed in the child.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    engine::Log::Error("browser: could not start " + opener_ + ": " + std::strerror(error));
    return false;
  }
  // The opener hands the page to the browser and ends; someone must collect it, or it stays
  // behind as a defunct process for as long as the game runs.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  opened_.push_back(url);
  engine::Log::Info("browser: opened " + url);
  return true;
}
