#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"

namespace engine {
class World;
}

// The advertising network: a banner strip at the bottom of the screen, full-screen
// interstitials and medium rectangles. Every answer comes on a later frame, through the
// listener given with the request, as a real network's does.
class AdNetwork : public engine::Object {
 public:
  enum class Format { Banner, Interstitial, MediumRectangle };
  enum class Event { Loaded, FailedToLoad, Closed };
  using Ad = int;
  using Listener = std::function<void(Event)>;

  ~AdNetwork() override = default;

  // Starts loading an advertisement of that unit; the listener hears how it went and, for an
  // interstitial, when the player closed it.
  virtual Ad Load(Format format, const std::string& unitId, Listener listener) = 0;
  virtual bool IsLoaded(Ad ad) const = 0;
  // Puts a loaded advertisement on screen; false when it has not loaded (or failed).
  virtual bool Show(Ad ad) = 0;
  // Takes it off the screen; a banner can be shown again.
  virtual void Hide(Ad ad) = 0;
  // Forgets it: the listener hears nothing more.
  virtual void Destroy(Ad ad) = 0;
  virtual bool IsShown(Ad ad) const = 0;

  // Lends this network to a world: components find it there.
  void LendTo(engine::World& world);
};
