#include <array>
#include <cmath>
#include <string_view>

#include "Effects.h"
#include "Envelope.h"
#include "Filter.h"
#include "Mixing.h"
#include "Noise.h"
#include "Oscillator.h"

namespace soundgen {
namespace {

// How a face speaks: a few babbled syllables whose pitch follows a contour.
struct Voice {
  double baseHz = 300.0;
  int syllables = 5;
  double syllableSeconds = 0.075;
  double gapSeconds = 0.025;
  // Pitch in semitones over the line, from 0 (first syllable) to 1 (end of the last).
  Envelope contour = Envelope({{0.0, 0.0}});
  // Vibrato rate and depth (a fraction of the pitch): wobbly and shaky voices.
  double wobbleHz = 0.0;
  double wobbleDepth = 0.0;
  // Random pitch step of each syllable, as a fraction: nervous voices.
  double jitter = 0.0;
  // 0 a soft hum .. 1 a harsh growl.
  double buzz = 0.3;
  // Breath before each syllable, 0..1: the "h" of laughter.
  double breath = 0.0;
  // The last syllable held this many times longer: "eh?!" and "hm?".
  double lastStretch = 1.0;
  // Vowel resonances scaled by this: above 1 a smaller, brighter voice.
  double formantScale = 1.0;
  std::string_view vowels = "aoieu";
  uint64_t seed = 1;
};

// The face's voice. Conversations are frequent, so each line stays short and soft.
Voice VoiceOf(TalkFace face) {
  switch (face) {
    case TalkFace::Normal:
      return {.contour = Envelope({{0, 0}, {0.4, 2}, {1, -1}}), .jitter = 0.05, .seed = 1};
    case TalkFace::Worried:
      return {.baseHz = 275,
              .syllableSeconds = 0.09,
              .gapSeconds = 0.03,
              .contour = Envelope({{0, 2}, {1, -5}}),
              .wobbleHz = 7,
              .wobbleDepth = 0.035,
              .jitter = 0.02,
              .buzz = 0.25,
              .lastStretch = 1.3,
              .formantScale = 0.97,
              .vowels = "uoeuo",
              .seed = 2};
    case TalkFace::Surprised:
      return {.syllables = 3,
              .syllableSeconds = 0.07,
              .gapSeconds = 0.02,
              .contour = Envelope({{0, -2}, {0.5, -2}, {0.62, 9}, {1, 11}}),
              .lastStretch = 1.9,
              .formantScale = 1.05,
              .vowels = "eea",
              .seed = 3};
    case TalkFace::Question:
      return {.baseHz = 310,
              .syllables = 4,
              .syllableSeconds = 0.08,
              .contour = Envelope({{0, 0}, {0.6, -1}, {1, 6}}),
              .jitter = 0.03,
              .lastStretch = 1.6,
              .vowels = "aoeu",
              .seed = 4};
    case TalkFace::Panic:
      return {.baseHz = 360,
              .syllables = 9,
              .syllableSeconds = 0.045,
              .gapSeconds = 0.012,
              .contour = Envelope({{0, 0}, {0.5, 3}, {1, 1}}),
              .wobbleHz = 11,
              .wobbleDepth = 0.03,
              .jitter = 0.12,
              .buzz = 0.4,
              .formantScale = 1.05,
              .vowels = "aiaeia",
              .seed = 5};
    case TalkFace::Laugh:
      return {.baseHz = 340,
              .syllableSeconds = 0.06,
              .gapSeconds = 0.05,
              .contour = Envelope({{0, 4}, {0.2, 1}, {0.4, 3.5}, {0.6, 0.5}, {0.8, 3}, {1, -1}}),
              .breath = 0.6,
              .formantScale = 1.05,
              .vowels = "a",
              .seed = 6};
    case TalkFace::Joy:
      return {.baseHz = 380,
              .syllableSeconds = 0.07,
              .gapSeconds = 0.022,
              .contour = Envelope({{0, 0}, {0.5, 4}, {1, 9}}),
              .jitter = 0.02,
              .buzz = 0.2,
              .lastStretch = 1.3,
              .formantScale = 1.1,
              .vowels = "aiaie",
              .seed = 7};
    case TalkFace::FeelDown:
      return {.baseHz = 210,
              .syllables = 4,
              .syllableSeconds = 0.12,
              .gapSeconds = 0.05,
              .contour = Envelope({{0, 0}, {1, -6}}),
              .wobbleHz = 4,
              .wobbleDepth = 0.012,
              .jitter = 0.01,
              .buzz = 0.12,
              .breath = 0.2,
              .lastStretch = 1.3,
              .formantScale = 0.9,
              .vowels = "ouou",
              .seed = 8};
    case TalkFace::Angry:
      return {.baseHz = 160,
              .syllableSeconds = 0.07,
              .gapSeconds = 0.02,
              .contour = Envelope({{0, 1}, {0.3, 3}, {1, -2}}),
              .jitter = 0.04,
              .buzz = 1.0,
              .formantScale = 0.95,
              .vowels = "aoao",
              .seed = 9};
  }
  return {};
}

// The first three resonances of the Japanese vowels, in Hz.
struct Vowel {
  std::array<double, 3> hz;
};
Vowel VowelOf(char name) {
  switch (name) {
    case 'i':
      return {{350, 2500, 3200}};
    case 'u':
      return {{400, 1350, 2600}};
    case 'e':
      return {{500, 2100, 2800}};
    case 'o':
      return {{500, 900, 2600}};
    default:
      return {{850, 1600, 2800}};
  }
}
constexpr std::array<double, 3> kFormantGains = {1.0, 0.6, 0.3};

// One syllable: a buzzing source shaped by the vowel, pitch from the voice's contour.
Samples Syllable(const Voice& voice, int index, double start, double length, double lineSeconds,
                 Noise& noise) {
  const Vowel vowel = VowelOf(voice.vowels[index % voice.vowels.size()]);
  std::array<Biquad, 3> formants = {
      Biquad(Biquad::Type::BandPass, vowel.hz[0] * voice.formantScale, 5.0),
      Biquad(Biquad::Type::BandPass, vowel.hz[1] * voice.formantScale, 8.0),
      Biquad(Biquad::Type::BandPass, vowel.hz[2] * voice.formantScale, 10.0)};
  Oscillator hum(Oscillator::Shape::Triangle);
  Oscillator reed(Oscillator::Shape::Pulse, 0.0, 0.28);
  Oscillator wobble(Oscillator::Shape::Sine, 0.25 * index);
  const double step = 1.0 + voice.jitter * noise.Next();
  const double drive = 1.0 + 3.0 * voice.buzz;
  Samples out(SampleCount(length + 0.03));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    // Speech sags a little within each syllable.
    const double sag = -0.8 * t / length;
    const double semitones = voice.contour.At((start + t) / lineSeconds) + sag;
    const double hz = voice.baseHz * step * std::pow(2.0, semitones / 12.0) *
                      (1.0 + voice.wobbleDepth * wobble.Next(voice.wobbleHz));
    const double source = (1.0 - voice.buzz) * hum.Next(hz) + voice.buzz * reed.Next(hz);
    double shaped = 0.0;
    for (std::size_t f = 0; f < formants.size(); ++f) {
      shaped += kFormantGains[f] * formants[f].Process(static_cast<float>(source));
    }
    shaped = std::tanh(drive * shaped) / drive;
    const double breath = voice.breath * Percussive(t, 0.004, 0.05) * noise.Next();
    out[i] = static_cast<float>(Held(t, length, 0.008, 0.03) * (4.0 * shaped + breath));
  }
  return out;
}

}  // namespace

Samples Talk(TalkFace face) {
  const Voice voice = VoiceOf(face);
  const double last = voice.syllableSeconds * voice.lastStretch;
  const double line = (voice.syllables - 1) * (voice.syllableSeconds + voice.gapSeconds) + last;
  Noise noise(1000 + voice.seed);
  Samples out;
  for (int s = 0; s < voice.syllables; ++s) {
    const bool isLast = s == voice.syllables - 1;
    const double start = s * (voice.syllableSeconds + voice.gapSeconds);
    const Samples syllable =
        Syllable(voice, s, start, isLast ? last : voice.syllableSeconds, line, noise);
    // Vowels resonate unequally with the pitch; level each syllable so the babble stays even.
    MixInto(out, syllable, SampleCount(start), static_cast<float>(0.2 / Rms(syllable)));
  }
  // A gentle top cut: a voice in a small speaker should not hiss.
  OnePole soften(voice.buzz > 0.5 ? 3000.0 : 4500.0);
  for (float& x : out) x = soften.Process(x);
  return out;
}

}  // namespace soundgen
