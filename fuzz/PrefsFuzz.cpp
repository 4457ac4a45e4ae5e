// The preference store's file on any bytes. Decoding never crashes and explains every refusal;
// what it accepts encodes back to the very same bytes and opens as a store with the same keys.
// Almost every mutation breaks the checksum, so each input is also tried with its checksum
// made right, which lets the fuzzer reach the entries.
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/Crc32.h"
#include "engine/PlatformPrefs.h"
#include "engine/PrefsFormat.h"

namespace {

void Decode(std::string_view bytes) {
  engine::PrefsTable table;
  std::string problem;
  if (!engine::DecodePrefs(bytes, table, problem)) {
    fuzz::Require(!problem.empty(), "a refused store says why");
    return;
  }
  fuzz::Require(engine::EncodePrefs(table) == bytes, "an accepted store encodes to its own bytes");
  fuzz::Scratch& scratch = fuzz::Scratch::Get();
  scratch.Clear();
  scratch.Write(engine::PlatformPrefs::kFileName, bytes);
  engine::PlatformPrefs store(scratch.Path());
  nlohmann::json shown = store.CommittedJson();
  fuzz::Require(shown.size() == table.size() && store.CurrentJson() == shown,
                "the opened store holds every key");
  // Texts may hold any bytes; the runner's `prefs` shows them this way.
  shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes = fuzz::Bytes(data, size);
  Decode(bytes);
  if (size >= 4) {
    std::string resealed(bytes.substr(0, size - 4));
    uint32_t crc = engine::Crc32(resealed);
    for (int shift = 0; shift < 32; shift += 8) resealed.push_back(static_cast<char>(crc >> shift));
    Decode(resealed);
  }
  return 0;
}
