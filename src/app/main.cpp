/*
 * Turns the command line into options and runs the app with them; arguments that do not parse
 * print the reason and exit with 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseOptions(args, &error);
  if (!options) {
    std::cerr << "diner: " << error << "\n";
    return 2;
  }
  return RunApp(*options);
}
