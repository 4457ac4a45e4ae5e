/*
 * Holds the engine's own number writing and reading to std::to_chars and std::from_chars. Writing
 * is compared on chosen edge values and on a repeatable stream of random ones. Reading is compared
 * on accepted and refused texts, where the standard result is checked against the table first, so
 * a wrong expectation shows up apart from a wrong parser.
 */
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The desktop's standard library writes and reads floats itself; the portable code must agree
// with it everywhere, since saves and settings written by one build are read by the other.
template <class T>
std::string StandardText(T value) {
  // to_chars without a format gives the shortest text that reads back to the same value. It adds
  // no terminating zero, so the string is built from the returned end pointer.
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Copying the bytes avoids the undefined behaviour of reading an integer through a float pointer.
// Bits and T must have the same size.
template <class Bits, class T>
T FromBits(Bits bits) {
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

TEST(NumberText, WritesWhatTheStandardLibraryWrites) {
  for (float f : {0.1f, 100.0f, 1e20f, 123456789.0f, -0.0f, 1e-40f, 3.4028235e38f, 0.3f, 2.5f,
                  std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()})
    EXPECT_EQ(engine::ShortestText(f), StandardText(f));
  // Every kind of float: random bits, and fractions like the game's.
  std::mt19937_64 bits(7);
  for (int i = 0; i < 20000; ++i) {
    // Odd rounds take raw bit patterns, so denormals and huge exponents turn up; even rounds
    // divide 0 to 99999 by 1 to 1000.
    float f = i % 2 ? FromBits<uint32_t, float>(static_cast<uint32_t>(bits()))
                    : static_cast<float>(bits() % 100000) / static_cast<float>(1 + bits() % 1000);
    double d = FromBits<uint64_t, double>(bits());
    if (std::isnan(f) || std::isnan(d)) continue;
    ASSERT_EQ(engine::ShortestText(f), StandardText(f));
    ASSERT_EQ(engine::ShortestText(d), StandardText(d));
  }
}

TEST(NumberText, ReadsWhatTheStandardLibraryReads) {
  struct Case {
    const char* text;
    bool number;
  };
  for (const Case& c :
       {Case{"1.5", true}, Case{"-0", true}, Case{"1e-40", true}, Case{"inf", true},
        Case{"3.4028235e38", true}, Case{"", false}, Case{"+1", false}, Case{" 1", false},
        Case{"1 ", false}, Case{"0x10", false}, Case{"1e999", false}, Case{"1e-999", false},
        Case{"1.5x", false}, Case{"-", false}, Case{"--1", false}}) {
    SCOPED_TRACE(c.text);
    std::string_view text = c.text;
    float standard = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), standard);
    // from_chars also succeeds on a leading part, stopping at the x of "1.5x", so the end must be
    // compared as well as the error.
    ASSERT_EQ(ec == std::errc() && end == text.data() + text.size(), c.number);
    auto parsed = engine::ParseFloat(text);
    ASSERT_EQ(parsed.has_value(), c.number);
    if (c.number) {
      EXPECT_EQ(*parsed, standard);
    }
  }
  EXPECT_EQ(engine::ParseNumber<int>("42"), 42);
  EXPECT_FALSE(engine::ParseNumber<int>("4.2"));
  EXPECT_EQ(engine::ParseNumber<double>("0.1"), 0.1);
}
