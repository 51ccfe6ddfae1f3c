#pragma once

#include <optional>
#include <string>

#include "search/search_host.h"

namespace mv {

// The trace lines of the menus' host: "reference LAT LON" (degrees, "%.6f") or
// "reference none"; "host gps G perspective P night N jams J" (each 0 or 1).
std::string ReferenceTraceLine(const std::optional<ReferencePoint>& point);
std::string HostStateTraceLine();

// The script lines "host reference" and "host state", which trace what the host answers now.
void AddHostScriptLines();

}  // namespace mv
