/*
 * Reads a WAV file held in memory back into its header fields and samples. A single position moves
 * through the bytes, and the small readers inside ReadWav advance it, so they must be called in
 * the order of the file's layout. Wav then gives access by frame and channel.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "WavWriter.h"

namespace soundgen::testing {

// A WAV file as a player reads it, for checking what the generator writes.
struct Wav {
  uint32_t riffSize = 0;
  uint16_t format = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  std::vector<int16_t> samples;  // interleaved

  // A header with zero channels gives no frames instead of a division by zero.
  std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
  // In stereo, frame 3 of channel 1 is sample 7. The index is not checked, so callers stay below
  // Frames() and channels.
  int16_t At(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

// Reads the canonical layout (RIFF, fmt, data); throws std::runtime_error on anything else.
inline Wav ReadWav(const Bytes& bytes) {
  std::size_t at = 0;
  const auto need = [&](std::size_t n) {
    // Called before each read, so a file that is cut short ends in an exception and not in a read
    // past the end.
    if (at + n > bytes.size()) throw std::runtime_error("truncated at byte " + std::to_string(at));
  };
  const auto u16 = [&] {
    need(2);
    // The low byte comes first: 0x44 0xAC reads as 0xAC44, or 44100.
    const uint16_t v = bytes[at] | bytes[at + 1] << 8;
    at += 2;
    return v;
  };
  const auto u32 = [&] {
    need(4);
    // The top byte is made unsigned before the shift, as it could otherwise run into the sign bit
    // of an int.
    const uint32_t v = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                       static_cast<uint32_t>(bytes[at + 3]) << 24;
    at += 4;
    return v;
  };
  const auto tag = [&](const char* expected) {
    need(4);
    if (std::string(bytes.begin() + at, bytes.begin() + at + 4) != expected) {
      throw std::runtime_error(std::string("expected ") + expected);
    }
    at += 4;
  };
  Wav wav;
  tag("RIFF");
  wav.riffSize = u32();
  tag("WAVE");
  tag("fmt ");
  if (u32() != 16) throw std::runtime_error("fmt chunk is not 16 bytes");
  wav.format = u16();
  wav.channels = u16();
  wav.sampleRate = u32();
  wav.byteRate = u32();
  wav.blockAlign = u16();
  wav.bitsPerSample = u16();
  tag("data");
  const uint32_t size = u32();
  need(size);
  // The samples must fill the rest of the file: after the 44 header bytes, 100 mono samples make
  // 244 bytes in all.
  if (at + size != bytes.size()) throw std::runtime_error("bytes after the data chunk");
  for (uint32_t i = 0; i < size / 2; ++i) wav.samples.push_back(static_cast<int16_t>(u16()));
  return wav;
}

}  // namespace soundgen::testing
