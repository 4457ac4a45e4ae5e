#include "platform/headless/HeadlessBackend.h"

namespace headless {

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
  if (error) *error = "no window to capture " + file.string() + " from (headless run)";
  return false;
}

}  // namespace headless
