#pragma once

// The keys of the house advertisement: what the preference store keeps of its showings, and
// the remote values that limit them.
namespace HouseAdPrefDef {
constexpr const char* HOUSEAD_INIT = "HOUSEAD_INIT";              // int 1 once the app has started
constexpr const char* HOUSEAD_SHOW_TIME = "HOUSEAD_SHOW_";        // text: the window's start, s
constexpr const char* HOUSEAD_SHOW_COUNT = "HOUSEAD_SHOW_COUNT";  // int: showings in it
}  // namespace HouseAdPrefDef

namespace RemoteConfigDef {
constexpr const char* AD_HOUSE_SHOW_RATE = "AD_HOUSE_SHOW_RATE";                // percent of starts
constexpr const char* AD_HOUSE_SHOW_TIME_MINUTE = "AD_HOUSE_SHOW_TIME_MINUTE";  // window length
constexpr const char* AD_HOUSE_SHOW_TIME_COUNT = "AD_HOUSE_SHOW_TIME_COUNT";    // most per window
constexpr long long kDefaultShowRate = 50;
constexpr long long kDefaultShowTimeMinute = 100;
constexpr long long kDefaultShowTimeCount = 200;
}  // namespace RemoteConfigDef
