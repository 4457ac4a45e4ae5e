#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/FileOps.h"
#include "engine/GenerationFile.h"
#include "engine/PrefsValue.h"

namespace engine {

// The device's persistent key/value store for the app: typed values (32-bit integer, 32-bit float,
// UTF-8 text) by text key. Writes stay in memory until Flush commits them to "prefs.dat" in the
// data folder; a crash before that loses them, never anything committed before.
class PlatformPrefs {
 public:
  static constexpr std::string_view kFileName = "prefs.dat";

  // Opens the store kept in `folder` and reads its committed generation (falling back to the
  // backup when the current file is damaged). A missing folder is created by the first Flush.
  // `files` is the file system to go through; tests pass one that fails or stops on purpose.
  explicit PlatformPrefs(const std::filesystem::path& folder,
                         std::shared_ptr<FileOps> files = nullptr);

  // Typed values. A key holds one value; setting a value of another type replaces it.
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // The value under `key`, or `defaultValue` when the key is missing or holds another type.
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits everything written so far, atomically and durably. False (with one log line naming
  // the folder) when it could not; the values stay in memory for the next try.
  bool Flush();

  // The store as a JSON object (key -> number or text): as committed on disk (read at opening or
  // written by the last successful Flush), and as it is in memory now. Floats show their shortest
  // exact decimal form; NaN and infinities, which JSON lacks, show as null. Texts are given as
  // stored: a text that is not UTF-8 needs dump(..., json::error_handler_t::replace).
  nlohmann::json CommittedJson() const;
  nlohmann::json CurrentJson() const;

 private:
  void Set(std::string_view key, PrefsValue value);
  template <typename T>
  T Get(std::string_view key, T defaultValue) const;

  GenerationFile file_;
  PrefsTable values_;
  // The bytes of the committed generation, kept to show it without reading the disk again.
  std::string committed_;
};

}  // namespace engine
