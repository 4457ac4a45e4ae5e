/*
 * Records an address only if IsWebAddress accepts it; a refused one is logged and returns false.
 */
#include "platform/services/RecordingBrowser.h"

#include "engine/Log.h"

bool RecordingBrowser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("browser: refused to open '" + url + "': not an http or https address");
    return false;
  }
  opened_.push_back(url);
  engine::Log::Info("browser: opened " + url);
  return true;
}
