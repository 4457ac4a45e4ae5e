#include "Pluck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Envelope.h"
#include "Filter.h"
#include "Noise.h"

namespace soundgen {

Pluck::Pluck(Settings settings) : settings_(settings) {}

Pluck Pluck::Koto() {
  return Pluck({.decay = 3.2, .referenceHz = 440.0, .brightness = 0.75, .pluckPosition = 0.14});
}

Samples Pluck::Play(const NoteEvent& note) const {
  // The loop delays by the line plus half a sample in the averaging filter; a first-order
  // all-pass supplies the fraction, so that every pitch is in tune. The line is chosen to leave a
  // fraction of at least a tenth of a sample, where the all-pass is well behaved.
  const double period = kSampleRate / note.hz;
  const int line = std::max(2, static_cast<int>(std::floor(period - 0.5 - 0.1)));
  const double fraction = period - 0.5 - line;
  const double allpass = (1.0 - fraction) / (1.0 + fraction);

  const double decay = settings_.decay * std::pow(settings_.referenceHz / note.hz, 0.35);
  const double heldGain = std::pow(0.001, 1.0 / (decay * note.hz));
  const double releasedGain = std::pow(0.001, 1.0 / (settings_.release * note.hz));

  // Excitation: a noise burst one period long, darker for soft notes, with the comb of the
  // pluck position cut into it. Its mean is removed: the loop would keep a DC offset ringing.
  Noise noise(note.seed);
  OnePole tone(400.0 + 5000.0 * settings_.brightness * note.velocity);
  std::vector<float> burst(line);
  double mean = 0.0;
  for (float& x : burst) mean += x = tone.Process(noise.Next());
  mean /= line;
  for (float& x : burst) x -= static_cast<float>(mean);
  const int notch = std::max(1, static_cast<int>(settings_.pluckPosition * line));
  std::vector<float> delay(line);
  for (int i = 0; i < line; ++i) delay[i] = burst[i] - 0.9f * burst[(i + line - notch) % line];

  const double seconds = std::min(note.seconds, decay) + settings_.release;
  Samples out(SampleCount(seconds));
  const std::size_t heldSamples = SampleCount(note.seconds);
  int at = 0;
  double previous = 0.0;
  double allpassIn = 0.0;
  double allpassOut = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double current = delay[at];
    const double averaged = 0.5 * (current + previous);
    previous = current;
    allpassOut = allpass * (averaged - allpassOut) + allpassIn;
    allpassIn = averaged;
    const double gain = i < heldSamples ? heldGain : releasedGain;
    delay[at] = static_cast<float>(gain * allpassOut);
    out[i] = static_cast<float>(current);
    if (++at == line) at = 0;
  }

  // Take the sharp corner off the first sample and make sure the end is silent.
  const double attack = 0.002;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] *= static_cast<float>(note.velocity * Held(SecondsOf(i), seconds - 0.01, attack, 0.01));
  }
  return out;
}

}  // namespace soundgen
