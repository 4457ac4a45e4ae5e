/*
 * Reads the advertising state out of the world's objects into one JSON object, looking them up
 * afresh on each call; a missing object or component gives false, 0 or null instead of failing.
 */
#include "app/AdsSnapshot.h"

#include "app/FindComponent.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "services/AdIcon.h"
#include "services/AdNetManager.h"
#include "services/AdNetMediationController.h"
#include "services/HouseAdManager.h"

nlohmann::json AdsSnapshot(engine::World& world) {
  const auto* ads = FindComponent<AdNetManager>(world, AdNetManager::kObjectName);
  const auto* videos =
      FindComponent<AdNetMediationController>(world, AdNetMediationController::kObjectName);
  const engine::GameObject* icon = world.Find("AdIcon");
  // Null when either the object or its image is missing, so the test below covers both.
  const auto* iconImage = icon ? icon->GetComponent<engine::Image>() : nullptr;
  const auto* houseAd = FindComponent<HouseAdManager>(world, HouseAdManager::kObjectName);
  // An icon whose image is disabled counts as hidden. Both branches of houseAd are spelled as json
  // because the conditional needs one common type; the empty one is null.
  return {{"banner", ads && ads->IsBannerShown()},
          {"interstitialCount", ads ? ads->nowCount : 0},
          {"interstitialLoaded", ads && ads->IsInterstitialLoaded()},
          {"videoReady", videos && videos->isVideoReady()},
          {"hasReward", videos && videos->hasReward},
          {"iconShown", icon && icon->GetComponent<AdIcon>() && iconImage && iconImage->enabled()},
          {"houseAd", houseAd ? nlohmann::json(HouseAdManager::StatusName(houseAd->status))
                              : nlohmann::json()}};
}
