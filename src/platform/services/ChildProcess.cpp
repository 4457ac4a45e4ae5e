#include "platform/services/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace childProcess {

pid_t Start(const std::vector<std::string>& argv, std::string* error) {
  std::vector<std::string> copies = argv;
  std::vector<char*> pointers;
  for (std::string& a : copies) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  pid_t pid = 0;
  // Libraries open some files without close-on-exec (the fonts, a streamed music file), so
  // every descriptor but the standard streams is closed in the child.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  int failure = posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) {
    if (error) *error = "could not start " + argv[0] + ": " + std::strerror(failure);
    return -1;
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void Detach(pid_t pid) {
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace childProcess
