// Scenario script lines as the runner reads them before it runs a command: split into
// arguments, and each argument read as a duration, a whole number, a number or a date, as the
// commands that take one do. Nothing crashes, and a duration that is read is a finite number of
// seconds, never negative.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "app/ScriptText.h"
#include "engine/Inspector.h"
#include "engine/WallClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view script = fuzz::Bytes(data, size);
  while (!script.empty()) {
    size_t end = std::min(script.find('\n'), script.size());
    std::string_view line = script.substr(0, end);
    script.remove_prefix(std::min(end + 1, script.size()));
    std::string problem;
    auto tokens = ScriptText::Tokenize(line, &problem);
    if (!tokens) {
      fuzz::Require(!problem.empty(), "a refused line says why");
      continue;
    }
    for (const std::string& token : *tokens) {
      if (auto seconds = ScriptText::ParseDuration(token))
        fuzz::Require(std::isfinite(*seconds) && *seconds >= 0,
                      "a duration is finite and not negative");
      int whole = 0;
      float number = 0;
      engine::ParseIntArg(token, &whole);
      engine::ParseFloatArg(token, &number);
      if (auto date = engine::ParseIsoDateTime(token))
        fuzz::Require(engine::FormatIsoDateTime(*date) == token, "a date reads back as written");
    }
  }
  return 0;
}
