// The preference files of the game's earlier version, as the store reads them from the data
// folder: plain text, or Base64 of DES. The first byte of an input picks what the rest is:
//   0  the plain file's text
//   1  the encrypted file's text as found (mostly refused: bad Base64 or padding)
//   2  a plain text, encrypted with the right key, so that the cipher must give it back whole
// Every key read from a file answers each typed question without crashing.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/LegacyCipher.h"
#include "core/PreferenceStore.h"

namespace {

constexpr std::string_view kKeyConstant = "Gm4t";
constexpr std::string_view kDeviceId = "ab12cd34";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int mode = data[0] % 3;
  std::string_view text = fuzz::Bytes(data + 1, size - 1);
  fuzz::Scratch& scratch = fuzz::Scratch::Get();
  scratch.Clear();
  if (mode == 0) {
    scratch.Write(PreferenceStore::kPlainFile, text);
  } else if (mode == 1) {
    scratch.Write(PreferenceStore::kSecureFile, text);
  } else {
    auto key = LegacyCipher::MakeKey(kKeyConstant, kDeviceId);
    scratch.Write(PreferenceStore::kSecureFile, LegacyCipher::Encrypt(text, *key));
  }
  PreferenceStore store(nullptr, scratch.Path(), std::string(kKeyConstant), std::string(kDeviceId));
  if (mode == 2)
    fuzz::Require(store.serializedInput() == text, "the cipher gives back the plain text");
  std::vector<std::string> keys;
  for (const auto& [key, value] : store.legacyTable()) keys.push_back(key);
  for (const std::string& key : keys) {
    fuzz::Require(store.HasKey(key), "every key read is there");
    store.GetString(key);
    store.GetInt(key);
    store.GetFloat(key);
  }
  return 0;
}
