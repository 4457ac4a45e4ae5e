/*
 * Encodes short constant buffers in memory, parses the bytes back with ReadWav and compares header
 * and samples, then checks ToPcm16 directly for rounding and clamping.
 */
#include "WavWriter.h"

#include <gtest/gtest.h>

#include "WavReader.h"

namespace soundgen {
namespace {

using testing::ReadWav;
using testing::Wav;

TEST(WavWriter, WritesTheCanonicalPcmHeader) {
  struct Case {
    uint16_t channels;
    std::size_t frames;
  };
  for (const Case c : {Case{1, 3}, Case{2, 5}, Case{1, 0}}) {
    SCOPED_TRACE(c.channels);
    const Bytes bytes =
        c.channels == 1 ? EncodeWav(Samples(c.frames, 0.25f))
                        : EncodeWav(Stereo{Samples(c.frames, 0.25f), Samples(c.frames, -0.25f)});
    // Two bytes for each sample of each channel: 5 stereo frames give 5 * 2 * 2 = 20 data bytes,
    // so 64 in all and a riffSize of 56, which leaves out the first 8.
    const uint32_t dataSize = static_cast<uint32_t>(c.frames * c.channels * 2);
    ASSERT_EQ(bytes.size(), 44u + dataSize);
    const Wav wav = ReadWav(bytes);
    EXPECT_EQ(wav.riffSize, 36u + dataSize);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, c.channels);
    EXPECT_EQ(wav.sampleRate, 44100u);
    EXPECT_EQ(wav.byteRate, 44100u * c.channels * 2);
    EXPECT_EQ(wav.blockAlign, c.channels * 2);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.Frames(), c.frames);
  }
}

TEST(WavWriter, InterleavesLeftBeforeRight) {
  const Wav wav = ReadWav(EncodeWav(Stereo{{0.5f, 0.0f}, {-0.5f, 1.0f}}));
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{16384, -16384, 0, 32767}));
}

TEST(WavWriter, RoundsAndClampsToSixteenBits) {
  struct Case {
    float value;
    int16_t pcm;
  };
  // The scale is 32767 with rounding to nearest, so 0.5 gives 16383.5 and becomes 16384. Full
  // negative scale is -32767, while -3 clamps to -32768.
  for (const Case c : {Case{0.0f, 0}, Case{1.0f, 32767}, Case{-1.0f, -32767}, Case{0.5f, 16384},
                       Case{0.75f / 32767.0f, 1}, Case{-0.25f / 32767.0f, 0}, Case{1.7f, 32767},
                       Case{-3.0f, -32768}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ToPcm16(c.value), c.pcm);
  }
}

}  // namespace
}  // namespace soundgen
