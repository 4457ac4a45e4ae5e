/*
 * Registers handlers for two string messages and turns each message into one log line, data as
 * information and an error as a warning. The handlers capture nothing, as they need no component
 * state.
 */
#include "services/TraklyTrackerCallbacks.h"

#include <string>

#include "engine/Log.h"
#include "platform/services/OutsideText.h"

void TraklyTrackerCallbacks::RegisterMessages(engine::MessageTable& table) {
  table.OnString(kDidReceiveConversionData, [](const std::string& data) {
    engine::Log::Info("TraklyTrackerCallbacks:: got conversion data = " +
                      OutsideText::ForLog(data));
  });
  table.OnString(kDidReceiveConversionDataWithError, [](const std::string& error) {
    engine::Log::Warning("TraklyTrackerCallbacks:: got conversion data error = " +
                         OutsideText::ForLog(error));
  });
}
