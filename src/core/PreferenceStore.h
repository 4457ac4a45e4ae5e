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

// The saved progress: every Part reads and writes it here. In front of the platform store,
// with the read-only legacy table of an earlier version's preference file as a fallback for
// keys the platform store does not have. Class-wide: one store for the app.
class PreferenceStore {
 public:
  // A legacy value: text, int, float, bool, 64-bit int, or nothing (an unsupported type).
  using LegacyValue = std::variant<std::monostate, std::string, int32_t, float, bool, int64_t>;

  static constexpr std::string_view PARAMETERS_SEPERATOR = ";";
  static constexpr std::string_view KEY_VALUE_SEPERATOR = ":";
  static constexpr std::string_view kPlainFile = "PlayerPrefs.txt";
  static constexpr std::string_view kSecureFile = "AdvancedPlayerPrefs.txt";

  // Binds the class to the platform store of this app start; the legacy table is loaded anew
  // at the first use after this. `keyConstant` is the configured 4-character half of the key.
  static void Bind(engine::PlatformPrefs* platform, std::filesystem::path dataFolder,
                   std::string keyConstant, std::string deviceId);
  static void Unbind();

  static bool HasKey(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static std::optional<std::string> GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static int GetInt(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key);
  static float GetFloat(std::string_view key, float defaultValue);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static bool Flush();

  // The legacy text as read (after decryption), and the parsed table: for tests and the
  // debug panel.
  static const std::string& serializedInput();
  static const std::map<std::string, LegacyValue, std::less<>>& legacyTable();

  // The text form of a legacy file's content, and its parsing (exposed for tests).
  static std::string Escape(std::string_view text);
  static std::string Unescape(std::string_view text);
  static void Deserialize(std::string_view text);

 private:
  static void EnsureLoaded();
  static const LegacyValue* Legacy(std::string_view key);
};
