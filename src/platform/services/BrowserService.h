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

  // True when the page was handed to the browser; an address that is not a web address is
  // refused with a warning.
  bool Open(const std::string& url);
  // The addresses opened so far, oldest first.
  const std::vector<std::string>& opened() const { return opened_; }

  // Whether the address is one the game may open: http:// or https:// and something after it.
  static bool IsWebAddress(std::string_view url);
  // Lends this service to a world: components find it there, and the runner's snapshot shows
  // what it opened (key "browser").
  void LendTo(engine::World& world);

 protected:
  // Hands a web address to the platform's browser; false, with the reason logged, when it
  // did not take it.
  virtual bool Launch(const std::string& url) = 0;

 private:
  std::vector<std::string> opened_;
};

// Opens an address through the world's browser service; false, logged, when there is none.
bool OpenInBrowser(engine::World& world, const std::string& url);
