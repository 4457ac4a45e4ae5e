/*
 * Settles the address of the recommended apps and opens it on a tap. Configure reads the scene's
 * address, then Awake lets the setting replace it and hides the icon if the result is empty; Tap
 * uses that stored result.
 */
#include "services/RecommendIcon.h"

#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "platform/services/BrowserService.h"
#include "services/ServiceSetting.h"

void RecommendIcon::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("recommendIosAddress", recommendIosAddress);
  config.Read("recommendAndroidAddress", recommendAndroidAddress);
}

void RecommendIcon::RegisterMessages(engine::MessageTable& table) {
  table.On("Tap", [this] { Tap(); });
}

void RecommendIcon::Awake() {
  recommendAndroidAddress = ServiceSetting(world(), "recommendUrl", recommendAndroidAddress);
  // An icon that opens nothing has no place on the screen.
  if (recommendAndroidAddress.empty()) gameObject()->SetActive(false);
}

void RecommendIcon::Tap() { OpenInBrowser(world(), recommendAndroidAddress); }
