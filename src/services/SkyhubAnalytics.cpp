/*
 * Sends one app-open event when the component starts, and sends nothing when the world offers no
 * analytics service.
 */
#include "services/SkyhubAnalytics.h"

#include "platform/services/AnalyticsProtocol.h"
#include "platform/services/AnalyticsService.h"
#include "services/OutsideService.h"

void SkyhubAnalytics::Start() {
  if (auto* analytics = OutsideService<AnalyticsService>(
          world(), "SkyhubAnalytics: no analytics service to log the app's opening"))
    analytics->LogEvent(AnalyticsProtocol::kAppOpen);
}
