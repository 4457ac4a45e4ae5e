#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher of the encrypted legacy preference file: DES in CBC mode with PKCS#7 padding,
// the same 8 bytes as key and initialisation vector, the ciphertext stored as Base64 text.
namespace LegacyCipher {

// The 8-byte key: the configured 4-character constant followed by the first four characters
// of the device id. Nothing when either part is too short.
std::optional<std::string> MakeKey(std::string_view constant, std::string_view deviceId);

std::string Encrypt(std::string_view plain, std::string_view key8);
// Nothing, with a reason, for bad Base64, a length that is not whole blocks or bad padding
// (which is also what a wrong key gives).
std::optional<std::string> Decrypt(std::string_view base64, std::string_view key8,
                                   std::string* problem);

}  // namespace LegacyCipher
