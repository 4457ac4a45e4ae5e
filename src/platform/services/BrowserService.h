#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {
class World;
}

// Opens a web page outside the game (the store page, the legal pages). Only http and https
// addresses are opened; anything else is refused and logged.
class BrowserService : public engine::Object {
 public:
  ~BrowserService() override = default;

  // True when the page was handed to the browser.
  virtual bool Open(const std::string& url) = 0;
  // The addresses opened so far, oldest first.
  virtual const std::vector<std::string>& opened() const = 0;

  // Whether the address is one the game may open: http:// or https:// and something after it.
  static bool IsWebAddress(std::string_view url);
  // Lends this service to a world: components find it there, and the runner's snapshot shows
  // what it opened (key "browser").
  void LendTo(engine::World& world);
};

// Opens an address through the world's browser service; false, logged, when there is none.
bool OpenInBrowser(engine::World& world, const std::string& url);
