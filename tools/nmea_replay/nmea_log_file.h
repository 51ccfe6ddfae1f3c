#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv::tool {

// Every byte of a recorded NMEA log; nothing when it cannot be opened or read (missing, a
// folder, a read error).
std::optional<std::vector<u8>> ReadNmeaLog(const std::string& path);

}  // namespace mv::tool
