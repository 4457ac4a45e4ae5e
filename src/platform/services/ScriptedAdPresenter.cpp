/*
 * Plays advertisements as scheduled callbacks, without drawing anything. A video's events are
 * first listed from the setting, then queued one by one.
 */
#include "platform/services/ScriptedAdPresenter.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"

ScriptedAdPresenter::ScriptedAdPresenter(engine::World& world) : world_(world) {}

void ScriptedAdPresenter::Show(AdNetwork::Ad, AdNetwork::Format format,
                               std::function<void()> closed) {
  // Other formats get no callback: `closed` is dropped.
  if (format == AdNetwork::Format::Interstitial) world_.scheduler().NextFrame(this, closed);
}

void ScriptedAdPresenter::PlayVideo(std::function<void(RewardedVideos::Event)> report) {
  using Event = RewardedVideos::Event;
  const std::string how = world_.settingsOrNone().GetString("adVideo", "reward");
  std::vector<Event> events{Event::Opened, Event::Started};
  if (how == "leave")
    events.push_back(Event::LeftApplication);
  else if (how != "closeEarly") {
    // An unknown word still earns the reward, after a warning.
    if (how != "reward")
      engine::Log::Warning("adVideo: unknown way '" + how + "' to watch a video, taken as reward");
    events.push_back(Event::Rewarded);
  }
  events.push_back(Event::Closed);
  // One event a frame, as the player would see them come.
  float delay = 0;
  // For `reward` the delays are 0, 1/30, 2/30 and 3/30 s: Opened, Started, Rewarded, Closed.
  for (Event e : events) {
    world_.scheduler().Invoke(this, delay, [report, e] { report(e); });
    delay += 1.0f / 30;
  }
}
