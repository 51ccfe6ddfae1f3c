#pragma once

#include <vector>

#include "net/monitoring_records.h"

namespace mv::tool {

// Prints the store as `mvtool monitor` shows it: "store N", then each track's line and its
// points' lines.
void PrintMonitoringStore(const std::vector<MonitoringStoredTrack>& tracks);

}  // namespace mv::tool
