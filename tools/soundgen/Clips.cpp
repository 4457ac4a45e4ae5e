#include "Clips.h"

#include <future>

#include "EffectCatalogue.h"
#include "Mixing.h"
#include "Music.h"

namespace soundgen {
namespace {

Clip EffectClip(const EffectEntry& entry) {
  return {"SE/" + std::string(entry.name) + ".wav", EncodeWav(RenderEffect(entry)), entry.loops};
}

Clip MusicClip(const std::string& name, const Score& score) {
  Stereo loop = RenderLoop(score);
  SetRms(loop, kMusicRmsDb);
  SoftLimit(loop, kMusicPeakDb);
  return {"BGM/" + name + ".wav", EncodeWav(loop), true};
}

}  // namespace

std::vector<Clip> RenderClips() {
  // Every clip has its own seeds and shares nothing with the others, so they can render side by
  // side and still come out the same on every run.
  std::vector<std::future<Clip>> jobs;
  for (const EffectEntry& entry : EffectCatalogue()) {
    jobs.push_back(std::async(std::launch::async, [&entry] { return EffectClip(entry); }));
  }
  jobs.push_back(std::async(std::launch::async, [] { return MusicClip("MAIN", MainTheme()); }));
  jobs.push_back(std::async(std::launch::async, [] { return MusicClip("FEVER", FeverTheme()); }));
  std::vector<Clip> clips;
  for (std::future<Clip>& job : jobs) clips.push_back(job.get());
  return clips;
}

}  // namespace soundgen
