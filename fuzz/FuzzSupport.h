#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Log.h"

// What the fuzz targets share: the input as text, a scratch folder for decoders that read files,
// and a check that stops the run like a crash, so that libFuzzer keeps the input.
namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  abort();
}

// The game logs every rejected input; thousands of runs a second would drown the fuzzer's own
// report.
inline void SilenceLog() { engine::Log::SetStderr(false); }

// One folder for the whole run, emptied before each input.
class Scratch {
 public:
  static Scratch& Get() {
    static Scratch scratch;
    return scratch;
  }
  const std::filesystem::path& Path() const { return path_; }

  void Clear() {
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      std::filesystem::remove_all(entry.path());
  }
  std::filesystem::path Write(std::string_view name, std::string_view bytes) {
    std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

 private:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "diner-fuzz-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr, "a scratch folder can be made");
    path_ = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

}  // namespace fuzz
