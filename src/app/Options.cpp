/*
 * Turns the command line into Options in two stages. The loop reads the arguments in order and
 * checks each value by itself; the checks after it settle the mode and refuse options that do not
 * go together, so the order on the command line does not matter to them. A repeated option
 * overwrites its earlier value, except --setting, which adds to a list. The first failure ends the
 * parse with its message in `error`.
 */
#include "app/Options.h"

#include "app/ScriptText.h"
#include "engine/Inspector.h"
#include "engine/WallClock.h"

// This text is fixed, so a limit or default changed in the code has to be changed here as well.
std::string UsageText() {
  return R"(usage: diner [options]

Starts the game in a window. Options:
  --data-dir DIR           keep saves, settings and logs in DIR
                           (default: $XDG_DATA_HOME/diner or ~/.local/share/diner)
  --setting NAME=VALUE     override a setting of settings.ini (repeatable)
  --window WxH             size of the window in pixels (default 450x800)
  --script FILE            run a scenario script headless (FILE - reads standard input);
                           exit status 0 passed, 1 an expectation failed, 2 script error
  --screenshot FILE        play in the real window, then write a PNG of it to FILE
  --after DURATION         how long to play before the screenshot (e.g. 2.5s, 95m, 3h)
  --setup FILE             script commands to run first, in the window (setup, taps...): then
                           the screenshot is taken, or play goes on from there
  --seed N                 seed of the randomness (scripts and screenshots; default 1)
  --clock YYYY-MM-DDTHH:MM:SS   simulated start time (default 2026-01-05T09:00:00)
  --device-id TEXT         device id to use instead of the stored one
  --quiet                  no log lines on standard error
  --help, --version
)";
}

// `args` must not include the program name, which would be refused as an unknown option. `error`
// is written without a check, so it must not be null.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  bool wantsScreenshot = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument by moving `i` on, so the loop does not read it again as an option.
    // It is taken whatever it looks like: in "--script --quiet" the file name is "--quiet".
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        *error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    const std::string* v = nullptr;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so an unknown option later on the line still fails, and a
      // later --version replaces the help.
      o.mode = Options::Mode::Help;
    } else if (a == "--version") {
      o.mode = Options::Mode::Version;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--script") {
      if (!(v = value("a script file"))) return std::nullopt;
      o.script = *v;
    } else if (a == "--screenshot") {
      if (!(v = value("a PNG file name"))) return std::nullopt;
      o.screenshot = *v;
      // Kept apart from the file name, so that an empty name still counts as asking for a
      // screenshot.
      wantsScreenshot = true;
    } else if (a == "--after") {
      if (!(v = value("a duration"))) return std::nullopt;
      std::string problem;
      auto d = ScriptText::ParsePlayTime(*v, &problem);
      // The comma operator stores the message first and then returns nullopt; the other one-line
      // failures below work the same way.
      if (!d) return *error = "--after: " + problem, std::nullopt;
      o.after = *d;
    } else if (a == "--setup") {
      if (!(v = value("a script file"))) return std::nullopt;
      o.setup = *v;
    } else if (a == "--data-dir") {
      if (!(v = value("a folder"))) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--setting") {
      if (!(v = value("NAME=VALUE"))) return std::nullopt;
      // What was given is not repeated: it may be a secret's value.
      if (v->find('=') == std::string::npos || v->front() == '=')
        return *error = "--setting wants NAME=VALUE, with a name before the '='", std::nullopt;
      o.settings.push_back(*v);
    } else if (a == "--seed") {
      if (!(v = value("a number"))) return std::nullopt;
      int seed = 0;
      // Negative numbers are refused before the cast to unsigned, where -1 would turn into
      // 18446744073709551615.
      if (!engine::ParseIntArg(*v, &seed) || seed < 0)
        return *error = "--seed: not a whole number: " + *v, std::nullopt;
      o.seed = static_cast<uint64_t>(seed);
    } else if (a == "--clock") {
      if (!(v = value("YYYY-MM-DDTHH:MM:SS"))) return std::nullopt;
      // The parsed time is used only as a check; the options keep the text as it was given.
      if (!engine::ParseIsoDateTime(*v))
        return *error = "--clock: not YYYY-MM-DDTHH:MM:SS: " + *v, std::nullopt;
      o.clock = *v;
    } else if (a == "--device-id") {
      if (!(v = value("a text"))) return std::nullopt;
      o.deviceId = *v;
    } else if (a == "--window") {
      if (!(v = value("WxH"))) return std::nullopt;
      size_t x = v->find('x');
      int w = 0, h = 0;
      // The missing 'x' is tested first, so both substr calls have a real position to cut at:
      // 450x800 splits at 3 into 450 and 800. The limits are inclusive, so 100x100 passes and
      // 99x800 does not.
      if (x == std::string::npos || !engine::ParseIntArg(v->substr(0, x), &w) ||
          !engine::ParseIntArg(v->substr(x + 1), &h) || w < 100 || h < 100 || w > 8192 || h > 8192)
        return *error = "--window wants WIDTHxHEIGHT in pixels (100..8192), got " + *v,
               std::nullopt;
      o.windowWidth = w;
      o.windowHeight = h;
    } else {
      *error = "unknown option " + a + " (see diner --help)";
      return std::nullopt;
    }
  }
  // Help and version skip the checks of combinations below, so --help with --after is no error.
  if (o.mode == Options::Mode::Help || o.mode == Options::Mode::Version) return o;
  if (wantsScreenshot) {
    if (!o.script.empty())
      return *error = "--screenshot and --script do not go together (use --setup FILE)",
             std::nullopt;
    o.mode = Options::Mode::Screenshot;
  } else if (!o.script.empty()) {
    if (!o.setup.empty())
      return *error = "--setup goes with --screenshot or the window, not --script", std::nullopt;
    o.mode = Options::Mode::Script;
  }
  // Tested last, once the mode is settled. A duration of zero counts as not given.
  if (o.after > 0 && o.mode != Options::Mode::Screenshot)
    return *error = "--after goes with --screenshot", std::nullopt;
  return o;
}
