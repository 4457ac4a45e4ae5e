/*
 * Turns float samples into WAV bytes in memory, and separately puts bytes on disk. Both EncodeWav
 * overloads end in Encode, which writes a 44-byte header and then each sample through ToPcm16;
 * stereo is first woven into left, right pairs. WriteFile knows nothing of the format, so an empty
 * buffer simply gives an empty file.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace soundgen {
namespace {

constexpr int kBitsPerSample = 16;

// Appends little-endian fields, as RIFF wants them on every machine.
class Writer {
 public:
  explicit Writer(Bytes& bytes) : bytes_(bytes) {}
  void Tag(std::string_view tag) { bytes_.insert(bytes_.end(), tag.begin(), tag.end()); }
  void U16(uint32_t value) { Le(value, 2); }
  void U32(uint32_t value) { Le(value, 4); }

 private:
  void Le(uint32_t value, int size) {
    // Low byte first: 0x1234 with size 2 gives 34 12, and higher bits are dropped.
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  Bytes& bytes_;
};

// interleaved holds channels samples per frame.
Bytes Encode(const Samples& interleaved, int channels) {
  const uint32_t blockAlign = channels * kBitsPerSample / 8;
  const uint32_t dataSize = static_cast<uint32_t>(interleaved.size() * sizeof(int16_t));
  Bytes bytes;
  bytes.reserve(44 + dataSize);
  Writer out(bytes);
  out.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
  out.U32(36 + dataSize);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(16);
  out.U16(1);  // integer PCM
  out.U16(channels);
  out.U32(kSampleRate);
  out.U32(kSampleRate * blockAlign);
  out.U16(blockAlign);
  out.U16(kBitsPerSample);
  out.Tag("data");
  out.U32(dataSize);
  for (float x : interleaved) out.U16(static_cast<uint16_t>(ToPcm16(x)));
  return bytes;
}

}  // namespace

int16_t ToPcm16(float value) {
  // 1.0 gives 32767 and -1.0 gives -32767; clamping before the narrowing cast holds 1.5 at 32767
  // instead of wrapping.
  const long scaled = std::lround(static_cast<double>(value) * 32767.0);
  return static_cast<int16_t>(std::clamp(scaled, -32768L, 32767L));
}

Bytes EncodeWav(const Samples& mono) { return Encode(mono, 1); }

Bytes EncodeWav(const Stereo& stereo) {
  // The loop below indexes right by left's length.
  if (stereo.left.size() != stereo.right.size()) {
    throw std::invalid_argument("stereo channels differ in length");
  }
  Samples interleaved;
  interleaved.reserve(2 * stereo.left.size());
  for (std::size_t i = 0; i < stereo.left.size(); ++i) {
    interleaved.push_back(stereo.left[i]);
    interleaved.push_back(stereo.right[i]);
  }
  return Encode(interleaved, 2);
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one test catches both.
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundgen
