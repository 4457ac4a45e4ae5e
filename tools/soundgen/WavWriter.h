#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Audio.h"

namespace soundgen {

using Bytes = std::vector<uint8_t>;

// A complete RIFF/WAVE file: 16-bit PCM at kSampleRate, samples rounded and clamped to full scale.
Bytes EncodeWav(const Samples& mono);
Bytes EncodeWav(const Stereo& stereo);

// One 16-bit sample from a value nominally in [-1, 1].
int16_t ToPcm16(float value);

// Writes the bytes, creating the folders on the way; throws std::runtime_error on failure.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace soundgen
