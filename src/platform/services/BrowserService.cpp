/*
 * Guards the way out to the platform's browser: Open checks the scheme, hands the address to the
 * subclass's Launch and records it only if that succeeds.
 */
#include "platform/services/BrowserService.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/World.h"

bool BrowserService::IsWebAddress(std::string_view url) {
  auto startsWithNoCase = [&](std::string_view prefix) {
    return url.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
             // Only the address's character is lowered, so prefixes must be given in lower case.
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  return startsWithNoCase("http://") || startsWithNoCase("https://");
}

bool BrowserService::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("browser: refused to open '" + url + "': not an http or https address");
    return false;
  }
  if (!Launch(url)) return false;
  opened_.push_back(url);
  engine::Log::Info("browser: opened " + url);
  return true;
}

void BrowserService::LendTo(engine::World& world) {
  world.SetService<BrowserService>(this);
  world.inspector().AddSnapshot("browser", this, [this] {
    return nlohmann::json{{"opened", opened()}};
  });
}

bool OpenInBrowser(engine::World& world, const std::string& url) {
  BrowserService* browser = world.GetService<BrowserService>();
  if (!browser) {
    engine::Log::Error("no browser to open " + url);
    return false;
  }
  return browser->Open(url);
}
