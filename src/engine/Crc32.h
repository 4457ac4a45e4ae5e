#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// CRC-32 as in zlib and PNG (polynomial 0xEDB88320, reflected): detects damaged saved files.
uint32_t Crc32(std::string_view bytes);

}  // namespace engine
