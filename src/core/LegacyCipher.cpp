/*
 * Turns text into DES ciphertext written as Base64, and back. MakeKey builds the eight characters
 * both directions need; Encrypt pads, enciphers and encodes, while Decrypt undoes these steps in
 * reverse and gives the reason for the first that fails.
 */
#include "core/LegacyCipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstdint>
#include <vector>

namespace LegacyCipher {
namespace {

// The key string must hold at least eight characters, since both loops index it directly. CBC
// calls advance iv as they work, so each message needs a fresh Des.
struct Des {
  des_ctx ctx;
  uint8_t iv[DES_BLOCK_SIZE];

  explicit Des(std::string_view key8) {
    uint8_t key[DES_KEY_SIZE];
    for (size_t i = 0; i < DES_KEY_SIZE; ++i) key[i] = static_cast<uint8_t>(key8[i]);
    // DES ignores the parity bits; nettle wants them right.
    des_fix_parity(DES_KEY_SIZE, key, key);
    des_set_key(&ctx, key);
    // Taken from the characters themselves, not from the key array, whose parity bits have been
    // changed.
    for (size_t i = 0; i < DES_BLOCK_SIZE; ++i) iv[i] = static_cast<uint8_t>(key8[i]);
  }
};

}  // namespace

std::optional<std::string> MakeKey(std::string_view constant, std::string_view deviceId) {
  // The constant must have exactly four characters; a longer device id is fine.
  if (constant.size() != 4 || deviceId.size() < 4) return std::nullopt;
  return std::string(constant) + std::string(deviceId.substr(0, 4));
}

std::string Encrypt(std::string_view plain, std::string_view key8) {
  // Always 1 to 8 bytes: 13 characters get 3, and 16 get a whole block of 8, so the last byte
  // tells the padding's length in every case.
  size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
  std::vector<uint8_t> data(plain.begin(), plain.end());
  data.insert(data.end(), pad, static_cast<uint8_t>(pad));
  std::vector<uint8_t> cipher(data.size());
  Des des(key8);
  cbc_encrypt(&des.ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, des.iv,
              data.size(), cipher.data(), data.data());
  std::string out(BASE64_ENCODE_RAW_LENGTH(cipher.size()), '\0');
  base64_encode_raw(out.data(), cipher.size(), cipher.data());
  return out;
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view key8,
                                   std::string* problem) {
  auto fail = [&](const char* why) -> std::optional<std::string> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  // Line breaks and blanks around the text are not part of it.
  while (!base64.empty() &&
         std::string_view(" \r\n\t").find(base64.back()) != std::string_view::npos)
    base64.remove_suffix(1);
  // Empty text counts as an empty result, not as a failure.
  if (base64.empty()) return std::string();
  base64_decode_ctx b64;
  base64_decode_init(&b64);
  std::vector<uint8_t> cipher(BASE64_DECODE_LENGTH(base64.size()));
  size_t length = cipher.size();
  if (!base64_decode_update(&b64, &length, cipher.data(), base64.size(), base64.data()) ||
      !base64_decode_final(&b64))
    return fail("not valid Base64");
  // The buffer was sized for the most the text could decode to; length is what it gave.
  cipher.resize(length);
  if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
    return fail("not a whole number of DES blocks (truncated?)");
  std::vector<uint8_t> plain(cipher.size());
  Des des(key8);
  cbc_decrypt(&des.ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, des.iv,
              cipher.size(), plain.data(), cipher.data());
  // At least one whole block is present here, so back() exists and a pad of up to 8 cannot exceed
  // the size.
  uint8_t pad = plain.back();
  if (pad == 0 || pad > DES_BLOCK_SIZE) return fail("bad padding (wrong key or damaged file)");
  for (size_t i = plain.size() - pad; i < plain.size(); ++i)
    if (plain[i] != pad) return fail("bad padding (wrong key or damaged file)");
  return std::string(plain.begin(), plain.end() - pad);
}

}  // namespace LegacyCipher
