#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class PlatformPrefs;
}

namespace engine {
class World;
}

// The saved progress: every manager reads and writes it here. In front of the platform store,
// with the read-only legacy table of an earlier version's preference file as a fallback for
// keys the platform store does not have. Class-wide: one store for a launch, kept in its
// ClassWide.
class PreferenceStore {
 public:
  // A legacy value: text, int, float, bool, 64-bit int, or nothing (an unsupported type).
  using LegacyValue = std::variant<std::monostate, std::string, int32_t, float, bool, int64_t>;

  static constexpr std::string_view PARAMETERS_SEPERATOR = ";";
  static constexpr std::string_view KEY_VALUE_SEPERATOR = ":";
  static constexpr std::string_view kPlainFile = "PlayerPrefs.txt";
  static constexpr std::string_view kSecureFile = "AdvancedPlayerPrefs.txt";

  // A store in front of `platform` (none: nothing is kept), with the legacy file of
  // `dataFolder`, loaded at the first use. `keyConstant` is the configured 4-character half of
  // the legacy file's key.
  PreferenceStore(engine::PlatformPrefs* platform, std::filesystem::path dataFolder,
                  std::string keyConstant, std::string deviceId);

  // The store of this launch.
  static PreferenceStore& Of(engine::World& world);

  bool HasKey(std::string_view key);
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  std::optional<std::string> GetString(std::string_view key);
  std::string GetString(std::string_view key, std::string_view defaultValue);
  int GetInt(std::string_view key);
  int GetInt(std::string_view key, int defaultValue);
  float GetFloat(std::string_view key);
  float GetFloat(std::string_view key, float defaultValue);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  bool Flush();

  // The legacy text as read (after decryption), and the parsed table: for tests and the
  // debug panel.
  const std::string& serializedInput();
  const std::map<std::string, LegacyValue, std::less<>>& legacyTable();

  // The text form of a legacy file's content, and its parsing (exposed for tests).
  static std::string Escape(std::string_view text);
  static std::string Unescape(std::string_view text);
  void Deserialize(std::string_view text);

 private:
  void EnsureLoaded();
  const LegacyValue* Legacy(std::string_view key);

  engine::PlatformPrefs* platform_;
  std::filesystem::path folder_;
  std::string keyConstant_;
  std::string deviceId_;
  bool loaded_ = false;
  std::string serializedInput_;
  std::map<std::string, LegacyValue, std::less<>> legacyTable_;
};
