#include "Reverb.h"

#include <array>
#include <vector>

namespace soundgen {
namespace {

// Delay lengths in samples at 44.1 kHz; mutually prime so that the echoes do not pile up.
constexpr std::array<int, 4> kCombs = {1116, 1277, 1422, 1557};
constexpr std::array<int, 2> kAllPasses = {556, 341};
constexpr int kStereoSpread = 23;

class Comb {
 public:
  Comb(int length, double feedback, double damping)
      : line_(length, 0.0f), feedback_(feedback), damping_(damping) {}
  float Process(float x) {
    const float delayed = line_[at_];
    low_ = delayed * (1.0 - damping_) + low_ * damping_;
    line_[at_] = static_cast<float>(x + feedback_ * low_);
    if (++at_ == line_.size()) at_ = 0;
    return delayed;
  }

 private:
  std::vector<float> line_;
  double feedback_;
  double damping_;
  double low_ = 0.0;
  std::size_t at_ = 0;
};

class AllPass {
 public:
  explicit AllPass(int length) : line_(length, 0.0f) {}
  float Process(float x) {
    const float delayed = line_[at_];
    line_[at_] = x + 0.5f * delayed;
    if (++at_ == line_.size()) at_ = 0;
    return delayed - x;
  }

 private:
  std::vector<float> line_;
  std::size_t at_ = 0;
};

// One side of the room.
class Side {
 public:
  Side(int spread, double feedback, double damping) {
    for (int length : kCombs) combs_.emplace_back(length + spread, feedback, damping);
    for (int length : kAllPasses) allPasses_.emplace_back(length + spread);
  }
  float Process(float x) {
    float sum = 0.0f;
    for (Comb& comb : combs_) sum += comb.Process(x);
    for (AllPass& pass : allPasses_) sum = pass.Process(sum);
    return sum;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<AllPass> allPasses_;
};

}  // namespace

Reverb::Reverb(double feedback, double damping) : feedback_(feedback), damping_(damping) {}

void Reverb::AddLoop(const Samples& send, Stereo& out, float wet) const {
  Side left(0, feedback_, damping_);
  Side right(kStereoSpread, feedback_, damping_);
  // The first pass only fills the room with the loop's sound, so that the second, which is
  // kept, starts with the echoes of the end.
  for (float x : send) {
    left.Process(x);
    right.Process(x);
  }
  const float gain = wet / kCombs.size();
  for (std::size_t i = 0; i < send.size(); ++i) {
    out.left[i] += gain * left.Process(send[i]);
    out.right[i] += gain * right.Process(send[i]);
  }
}

}  // namespace soundgen
