// A settings file of any bytes. Reading it never crashes and reports problems exactly when it
// fails; what it holds, written out by Describe, reads back the same; and with every setting
// marked secret, no log line ever shows a value, whatever type it is read as.
#include "engine/Settings.h"

#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {

std::vector<std::string> Names(const std::string& described) {
  std::vector<std::string> names;
  for (size_t at = 0; at < described.size();) {
    size_t end = described.find('\n', at);
    names.push_back(described.substr(at, described.find('=', at) - at));
    at = end + 1;
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Scratch& scratch = fuzz::Scratch::Get();
  scratch.Clear();
  auto file = scratch.Write(engine::Settings::kFileName, fuzz::Bytes(data, size));
  engine::Settings settings;
  engine::Settings::LoadResult loaded = settings.Load(file);
  fuzz::Require(loaded.ok == loaded.errors.empty(), "a file fails exactly when it has problems");

  const std::string described = settings.Describe();
  engine::Settings again;
  again.Load(scratch.Write(engine::Settings::kFileName, described));
  fuzz::Require(again.Describe() == described, "the settings read back as described");

  std::vector<std::string> logged;
  int listener = engine::Log::AddListener(
      [&logged](engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
  for (const std::string& name : Names(described)) {
    settings.MarkSecret(name);
    const std::string quoted = "\"" + settings.GetString(name) + "\"";
    logged.clear();
    settings.GetInt(name, 0);
    settings.GetFloat(name, 0);
    settings.GetBool(name, false);
    for (const std::string& line : logged)
      fuzz::Require(quoted == "\"***\"" || line.find(quoted) == std::string::npos,
                    "a secret value is never logged");
  }
  engine::Log::RemoveListener(listener);
  return 0;
}
