#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Starting a desktop program the game hands work to (the browser, the user's scheduler). The
// arguments go to the program as they are, with no shell in between, so no text in them can
// become a command.
namespace childProcess {

// Starts argv[0] (looked up on the PATH) with the rest as its arguments and returns its id, or
// -1 with the reason in `error`. It inherits only the standard streams of the game.
pid_t Start(const std::vector<std::string>& argv, std::string* error);
// Waits for it to end: its exit status, or -1 when it did not end by itself.
int Wait(pid_t pid);
// Lets it run on: it is collected when it ends, so that it never stays behind as a defunct
// process while the game runs.
void Detach(pid_t pid);

}  // namespace childProcess
