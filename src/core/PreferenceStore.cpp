/*
 * Answers reads of saved values from the platform store first and, for keys it lacks, from a table
 * parsed out of one old preference file. EnsureLoaded reads that file once, at the first call that
 * needs it: the secure file is decrypted, then Deserialize splits the text into entries and
 * Convert gives them their types. Writes and deletions go to the platform store alone, so a value
 * set there hides a legacy one of the same key. The getters that take a default put it in the
 * table, where later reads of the run find it.
 */
#include "core/PreferenceStore.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "core/ClassWide.h"
#include "core/LegacyCipher.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PlatformPrefs.h"

namespace {

// The spaces belong to the separators. Escape puts a backslash before each ; and :, so an escaped
// key or value cannot contain a separator: "a ; b" becomes "a \; b", in which " ; " is no longer
// found.
constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kPartSeparator = " : ";

// The parts are views into `text`, which must outlive them. An empty text or a trailing separator
// yields an empty part, which stays only with keepEmpty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator,
                                    bool keepEmpty) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    std::string_view part = text.substr(start, at == std::string_view::npos ? at : at - start);
    if (keepEmpty || !part.empty()) parts.push_back(part);
    if (at == std::string_view::npos) break;
    start = at + separator.size();
  }
  return parts;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The value text read by its type name; nothing for an unreadable text.
std::optional<PreferenceStore::LegacyValue> Convert(std::string_view text, std::string_view type) {
  if (type == "System.String") return PreferenceStore::LegacyValue(std::string(text));
  if (type == "System.Int32") {
    if (auto v = engine::ParseNumber<int32_t>(text)) return PreferenceStore::LegacyValue(*v);
  } else if (type == "System.Single") {
    if (auto v = engine::ParseFloat(text)) return PreferenceStore::LegacyValue(*v);
  } else if (type == "System.Boolean") {
    std::string lower = Lower(text);
    if (lower == "true" || lower == "false") return PreferenceStore::LegacyValue(lower == "true");
  } else if (type == "System.Int64") {
    if (auto v = engine::ParseNumber<int64_t>(text)) return PreferenceStore::LegacyValue(*v);
  }
  return std::nullopt;
}

// Has to name the same types as Convert: one left out here is reported as unsupported before
// Convert is asked.
bool SupportedType(std::string_view type) {
  return type == "System.String" || type == "System.Int32" || type == "System.Single" ||
         type == "System.Boolean" || type == "System.Int64";
}

// Booleans become "True" or "False", a form StoredValue::GetBool reads; a value without a type
// becomes empty text.
std::string Render(const PreferenceStore::LegacyValue& v) {
  struct {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return engine::ShortestText(f); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
  } render;
  return std::visit(render, v);
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  // Binary mode hands over the bytes unchanged, line endings included. An empty file gives an
  // empty string, not nullopt.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Reads no file yet. The platform pointer is kept but not owned, and later calls use it, so its
// object has to outlive the store.
PreferenceStore::PreferenceStore(engine::PlatformPrefs* platform, std::filesystem::path dataFolder,
                                 std::string keyConstant, std::string deviceId)
    : platform_(platform),
      folder_(std::move(dataFolder)),
      keyConstant_(std::move(keyConstant)),
      deviceId_(std::move(deviceId)) {}

PreferenceStore& PreferenceStore::Of(engine::World& world) {
  return classWide(world).preferenceStore;
}

// Backslashes are doubled so that Unescape can tell a written one from the mark before a
// separator: a\; becomes a\\\; here.
std::string PreferenceStore::Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == ';' || c == ':')
      out += std::string("\\") + c;
    else
      out += c;
  }
  return out;
}

std::string PreferenceStore::Unescape(std::string_view text) {
  // First the escaped separators, then the doubled backslashes.
  std::string step;
  // Drops just the backslash directly before a separator: from a\\\; this pass leaves a\\; and the
  // next one makes it a\; again.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == ';' || text[i + 1] == ':'))
      continue;
    step += text[i];
  }
  std::string out;
  for (size_t i = 0; i < step.size(); ++i) {
    out += step[i];
    if (step[i] == '\\' && i + 1 < step.size() && step[i + 1] == '\\') ++i;
  }
  return out;
}

// Adds the entries of `text` to the table; a key met twice keeps its last value. An entry reads
// key : value : type, so "coins : 12 : System.Int32" stores the int 12 under coins.
void PreferenceStore::Deserialize(std::string_view text) {
  for (std::string_view piece : Split(text, kEntrySeparator, false)) {
    auto parts = Split(piece, kPartSeparator, true);
    // An entry with extra parts is still used, by its first three.
    if (parts.size() > 3)
      engine::Log::Warning("PlayerPrefs::Deserialize() parameterContent has " +
                           std::to_string(parts.size()) + " elements");
    if (parts.size() < 3) {
      engine::Log::Warning("PlayerPrefs::Deserialize() skipped an entry of " +
                           std::to_string(parts.size()) + " parts");
      continue;
    }
    std::string key = Unescape(parts[0]);
    std::string_view type = parts[2];
    if (!SupportedType(type)) {
      engine::Log::Error("Unsupported type: " + std::string(type));
      // The key stays known, with an empty value: if the platform store lacks it, HasKey is true,
      // GetString gives empty text, and GetInt logs an error and returns 0.
      legacyTable_[key] = LegacyValue{};
      continue;
    }
    auto value = Convert(Unescape(parts[1]), type);
    if (!value) {
      engine::Log::Warning("PlayerPrefs::Deserialize() cannot read the value of " + key + " as " +
                           std::string(type));
      legacyTable_[key] = LegacyValue{};
      continue;
    }
    legacyTable_[key] = *value;
  }
}

void PreferenceStore::EnsureLoaded() {
  if (loaded_) return;
  // Set before the work, so a file that fails to load is not tried again at the next call.
  loaded_ = true;
  auto secure = folder_ / kSecureFile;
  auto plain = folder_ / kPlainFile;
  // The secure file wins whenever it exists: if it cannot be read or decrypted, the plain one is
  // not tried.
  if (std::filesystem::exists(secure)) {
    auto text = ReadWhole(secure);
    auto key = LegacyCipher::MakeKey(keyConstant_, deviceId_);
    std::string problem = !text ? "cannot be read" : !key ? "no key (setting legacyPrefsKey)" : "";
    if (text && key) {
      if (auto decrypted = LegacyCipher::Decrypt(*text, *key, &problem))
        serializedInput_ = *decrypted;
    }
    if (!problem.empty())
      engine::Log::Error("legacy preference file " + secure.string() + " ignored: " + problem);
  } else if (std::filesystem::exists(plain)) {
    if (auto text = ReadWhole(plain))
      serializedInput_ = *text;
    else
      engine::Log::Error("legacy preference file " + plain.string() + " cannot be read");
  }
  std::string_view input = serializedInput_;
  if (input.empty()) return;
  // Takes one line ending off the view; serializedInput_ keeps it. Left on, it would become part
  // of the last entry's type name, and that type would count as unsupported.
  if (input.back() == '\n') input.remove_suffix(1);
  if (!input.empty() && input.back() == '\r') input.remove_suffix(1);
  Deserialize(input);
}

const PreferenceStore::LegacyValue* PreferenceStore::Legacy(std::string_view key) {
  EnsureLoaded();
  auto it = legacyTable_.find(key);
  return it == legacyTable_.end() ? nullptr : &it->second;
}

bool PreferenceStore::HasKey(std::string_view key) {
  EnsureLoaded();
  return (platform_ && platform_->HasKey(key)) || Legacy(key) != nullptr;
}

// Without a platform store the value is dropped. The legacy table needs no update, since readers
// ask the platform first.
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  EnsureLoaded();
  if (platform_) platform_->SetString(key, value);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  EnsureLoaded();
  if (platform_) platform_->SetInt(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  EnsureLoaded();
  if (platform_) platform_->SetFloat(key, value);
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) {
  EnsureLoaded();
  if (platform_ && platform_->HasKey(key)) return platform_->GetString(key);
  if (const LegacyValue* v = Legacy(key)) return Render(*v);
  return std::nullopt;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  if (auto v = GetString(key)) return *v;
  // Remembered in memory only: HasKey is true for this key for the rest of the run, though nothing
  // was written to the platform store.
  legacyTable_[std::string(key)] = std::string(defaultValue);
  return std::string(defaultValue);
}

namespace {

// A legacy number read as the type the caller asks for; another type is a caller's mistake,
// logged, and answered with 0.
template <class T>
T LegacyNumber(std::string_view key, const PreferenceStore::LegacyValue& v) {
  if (auto* n = std::get_if<T>(&v)) return *n;
  engine::Log::Error("legacy preference " + std::string(key) + " is not of the type asked for");
  return T{};
}

}  // namespace

int PreferenceStore::GetInt(std::string_view key) {
  EnsureLoaded();
  if (platform_ && platform_->HasKey(key)) return platform_->GetInt(key);
  if (const LegacyValue* v = Legacy(key)) return LegacyNumber<int32_t>(key, *v);
  return 0;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
  // HasKey is asked first because the one-argument GetInt answers 0 for a missing key, just as for
  // a stored 0.
  if (HasKey(key)) return GetInt(key);
  legacyTable_[std::string(key)] = int32_t{defaultValue};
  return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key) {
  EnsureLoaded();
  if (platform_ && platform_->HasKey(key)) return platform_->GetFloat(key);
  if (const LegacyValue* v = Legacy(key)) return LegacyNumber<float>(key, *v);
  return 0;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
  if (HasKey(key)) return GetFloat(key);
  legacyTable_[std::string(key)] = defaultValue;
  return defaultValue;
}

// The legacy table is not touched, so a legacy value under this key shows again after the
// deletion.
void PreferenceStore::DeleteKey(std::string_view key) {
  EnsureLoaded();
  if (platform_) platform_->DeleteKey(key);
}

void PreferenceStore::DeleteAll() {
  EnsureLoaded();
  if (platform_) platform_->DeleteAll();
}

bool PreferenceStore::Flush() { return platform_ && platform_->Flush(); }

const std::string& PreferenceStore::serializedInput() {
  EnsureLoaded();
  return serializedInput_;
}

const std::map<std::string, PreferenceStore::LegacyValue, std::less<>>&
PreferenceStore::legacyTable() {
  EnsureLoaded();
  return legacyTable_;
}
