#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The device's unique identifier. On the desktop it is 32 lowercase hex digits, drawn once and
// kept in the data folder as the file "device-id".
class DeviceId {
 public:
  static constexpr std::string_view kFileName = "device-id";
  static constexpr size_t kLength = 32;
  using RandomSource = std::function<uint32_t()>;

  // The id kept in `folder`. On the first start, or when the file is damaged (with a log line),
  // a new id is drawn from `random` and stored. One that cannot be stored still serves this run.
  static std::string LoadOrCreate(const std::filesystem::path& folder, const RandomSource& random);

  static bool IsValid(std::string_view id);
};

}  // namespace engine
