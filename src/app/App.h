#pragma once

#include "app/Options.h"

// Runs the game as the options say; returns the process exit status.
int RunApp(const Options& options);
