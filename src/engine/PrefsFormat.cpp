/*
 * Turns the preference table into one checksummed block of bytes and back. Encoding writes a fixed
 * header, then each entry as key, tag and value, then a CRC-32 over all of that. Decoding checks
 * from the outside in: size, magic, version, announced length, checksum, and last the entries,
 * each step relying on the ones before it. Entries go into a local table that replaces the
 * caller's only when all of them were read.
 */
#include "engine/PrefsFormat.h"

#include <cstring>
#include <optional>
#include <utility>

#include "engine/Crc32.h"

namespace engine {
namespace {

// A float's bits and back, as the file stores them.
uint32_t BitsOfFloat(float value) {
  uint32_t bits = 0;
  // Copying the bytes keeps every bit pattern, NaN and negative zero included; 1.0f becomes
  // 0x3F800000.
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float FloatOfBits(uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Its length must stay 8, which kHeaderSize counts as a plain number.
constexpr std::string_view kMagic = "DINRPREF";
// Magic, version, entry count, body length.
constexpr size_t kHeaderSize = 8 + 4 + 4 + 8;
constexpr size_t kChecksumSize = 4;

// These numbers are stored in the files: changing one makes existing files unreadable or gives
// their values another type.
enum class Tag : uint8_t { Int = 1, Float = 2, Text = 3 };

void PutU32(std::string& out, uint32_t v) {
  // The cast keeps the lowest 8 bits of the shifted value, so 0x01020304 is written as 04 03 02 01
  // whatever the machine's own byte order.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(v >> shift));
}

void PutU64(std::string& out, uint64_t v) {
  for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<char>(v >> shift));
}

void PutText(std::string& out, std::string_view text) {
  PutU32(out, static_cast<uint32_t>(text.size()));
  out.append(text);
}

// Reads little-endian fields off the front of the bytes; every read checks what is left.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}
  bool AtEnd() const { return rest_.empty(); }

  // Takes `width` bytes, at most 8, or nothing at all: when too few are left the position does not
  // move.
  std::optional<uint64_t> Unsigned(size_t width) {
    if (rest_.size() < width) return std::nullopt;
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) {
      // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and set
      // all the higher bits.
      v |= uint64_t{static_cast<unsigned char>(rest_[i])} << (8 * i);
    }
    rest_.remove_prefix(width);
    return v;
  }

  // The result points into the bytes being decoded, so it has to be copied before they go away.
  // When the length is there but the text is cut short, the four length bytes are already
  // consumed.
  std::optional<std::string_view> Text() {
    auto size = Unsigned(4);
    if (!size || rest_.size() < *size) return std::nullopt;
    std::string_view text = rest_.substr(0, *size);
    rest_.remove_prefix(*size);
    return text;
  }

 private:
  std::string_view rest_;
};

std::optional<PrefsValue> ReadValue(Cursor& in) {
  auto tag = in.Unsigned(1);
  if (!tag) return std::nullopt;
  switch (static_cast<Tag>(*tag)) {
    case Tag::Int:
      // Going through int32_t restores the sign: 0xFFFFFFFF comes back as -1.
      if (auto v = in.Unsigned(4)) return std::make_optional<PrefsValue>(static_cast<int32_t>(*v));
      return std::nullopt;
    case Tag::Float:
      if (auto v = in.Unsigned(4)) return std::make_optional<PrefsValue>(FloatOfBits(uint32_t(*v)));
      return std::nullopt;
    case Tag::Text:
      if (auto v = in.Text()) return std::make_optional<PrefsValue>(std::string(*v));
      return std::nullopt;
  }
  // Reached for a tag byte that matches none of the types; the caller reports the entry as
  // unreadable.
  return std::nullopt;
}

}  // namespace

std::string EncodePrefs(const PrefsTable& table) {
  // Must add up exactly what the second loop appends, because DecodePrefs refuses a file whose
  // length differs. A single integer under "hp" takes 4 + 2 + 1 + 4 = 11 bytes, which makes a file
  // of 24 + 11 + 4 = 39.
  size_t body = 0;
  for (const auto& [key, value] : table) {
    // Key length and bytes, tag, then 4 bytes of number or of text length.
    body += 4 + key.size() + 1 + 4;
    if (const auto* text = std::get_if<std::string>(&value)) body += text->size();
  }
  std::string out;
  out.reserve(kHeaderSize + body + kChecksumSize);
  out.append(kMagic);
  PutU32(out, kPrefsFormatVersion);
  PutU32(out, static_cast<uint32_t>(table.size()));
  PutU64(out, body);
  for (const auto& [key, value] : table) {
    PutText(out, key);
    if (const auto* i = std::get_if<int32_t>(&value)) {
      out.push_back(static_cast<char>(Tag::Int));
      PutU32(out, static_cast<uint32_t>(*i));
    } else if (const auto* f = std::get_if<float>(&value)) {
      out.push_back(static_cast<char>(Tag::Float));
      PutU32(out, BitsOfFloat(*f));
    } else {
      out.push_back(static_cast<char>(Tag::Text));
      PutText(out, std::get<std::string>(value));
    }
  }
  // The checksum is computed before PutU32 appends to `out`, so it covers the header and the
  // entries but not itself.
  PutU32(out, Crc32(out));
  return out;
}

bool DecodePrefs(std::string_view bytes, PrefsTable& table, std::string& problem) {
  // An empty table still takes 28 bytes. This check is what allows the header reads and the
  // subtraction below to go without checks of their own.
  if (bytes.size() < kHeaderSize + kChecksumSize) {
    problem = bytes.empty() ? "empty file"
                            : "truncated: " + std::to_string(bytes.size()) +
                                  " bytes, shorter than the header";
    return false;
  }
  if (bytes.substr(0, kMagic.size()) != kMagic) {
    problem = "unknown header, not a preference file";
    return false;
  }
  Cursor header(bytes.substr(kMagic.size(), kHeaderSize - kMagic.size()));
  uint64_t version = *header.Unsigned(4);
  uint64_t count = *header.Unsigned(4);
  uint64_t body = *header.Unsigned(8);
  // The version comes first: a later version may lay out the rest differently.
  if (version != kPrefsFormatVersion) {
    problem = "format version " + std::to_string(version) + ", this game reads version " +
              std::to_string(kPrefsFormatVersion);
    return false;
  }
  // The size check comes before the checksum so that a cut-off file is reported as such.
  uint64_t entries = bytes.size() - kHeaderSize - kChecksumSize;
  // If the 39-byte file of one integer is cut to 30 bytes, 30 - 28 = 2 bytes of entries remain
  // against 11 announced, and it is reported as truncated.
  if (entries != body) {
    problem = std::string(entries < body ? "truncated" : "too long") + ": " +
              std::to_string(entries) + " bytes of entries, the header announces " +
              std::to_string(body);
    return false;
  }
  std::string_view covered = bytes.substr(0, bytes.size() - kChecksumSize);
  uint64_t stored = *Cursor(bytes.substr(covered.size())).Unsigned(4);
  if (stored != Crc32(covered)) {
    problem = "checksum mismatch";
    return false;
  }
  PrefsTable read;
  Cursor in(covered.substr(kHeaderSize));
  // `count` is not used to reserve anything; one that is too large simply fails at the first entry
  // that is not there.
  for (uint64_t i = 0; i < count; ++i) {
    auto key = in.Text();
    auto value = key ? ReadValue(in) : std::nullopt;
    // Keys are written in increasing byte order, each once, so each goes at the end of the table.
    bool inOrder = key && (read.empty() || read.rbegin()->first < *key);
    if (!value || !inOrder) {
      problem =
          "entry " + std::to_string(i + 1) + " of " + std::to_string(count) + " is unreadable";
      return false;
    }
    read.emplace_hint(read.end(), std::string(*key), std::move(*value));
  }
  // Catches a count smaller than the number of entries the body really holds.
  if (!in.AtEnd()) {
    problem = "unexpected bytes after the last entry";
    return false;
  }
  table = std::move(read);
  return true;
}

}  // namespace engine
