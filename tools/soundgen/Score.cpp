/*
 * Mixes a score into a stereo buffer of fixed loop length. Each note is played once and added to
 * left, right and a mono room send; the reverb runs once, after the last track, because it needs
 * the complete send.
 */
#include "Score.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Mixing.h"
#include "Reverb.h"

namespace soundgen {

std::size_t BarSamples(const Score& score) {
  // For example, 4 beats at 90 bpm and 44.1 kHz make exactly 117600 samples.
  const double bar = score.beatsPerBar * 60.0 * kSampleRate / score.bpm;
  if (!(bar >= 1.0) || std::fabs(bar - std::round(bar)) > 1e-9) {
    throw std::invalid_argument("a bar at " + std::to_string(score.bpm) +
                                " bpm is not a whole number of samples");
  }
  return static_cast<std::size_t>(std::llround(bar));
}

Stereo RenderLoop(const Score& score) {
  const std::size_t length = BarSamples(score) * score.bars;
  const double beats = static_cast<double>(score.beatsPerBar) * score.bars;
  const double samplesPerBeat = length / beats;
  const double secondsPerBeat = 60.0 / score.bpm;

  Stereo out{Samples(length, 0.0f), Samples(length, 0.0f)};
  Samples room(length, 0.0f);
  for (std::size_t t = 0; t < score.tracks.size(); ++t) {
    const Track& track = score.tracks[t];
    const PanGains pan = Pan(track.pan);
    for (std::size_t n = 0; n < track.notes.size(); ++n) {
      const Note& note = track.notes[n];
      if (note.beat < 0.0 || note.beat >= beats) {
        throw std::invalid_argument("track " + std::to_string(t) + " has a note at beat " +
                                    std::to_string(note.beat) + " outside the loop");
      }
      // The seed depends on track and note position, so editing one track leaves the noise of the
      // others unchanged.
      const NoteEvent event{.hz = MidiToHz(note.midi),
                            .seconds = note.beats * secondsPerBeat,
                            .velocity = note.velocity,
                            .seed = (t + 1) * 1000003ull + n};
      const Samples sound = track.instrument->Play(event);
      // Each offset is rounded from the beat itself, so rounding errors do not add up along the
      // loop.
      const auto offset = static_cast<std::size_t>(std::llround(note.beat * samplesPerBeat));
      MixIntoLoop(out.left, sound, offset, track.gain * pan.left);
      MixIntoLoop(out.right, sound, offset, track.gain * pan.right);
      MixIntoLoop(room, sound, offset, track.gain * track.reverb);
    }
  }
  Reverb(score.roomFeedback, score.roomDamping).AddLoop(room, out, score.roomWet);
  return out;
}

}  // namespace soundgen
