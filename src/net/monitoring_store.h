#pragma once

#include <filesystem>
#include <vector>

#include "net/monitoring_records.h"

namespace mv {

// The store file beside the program ("maravel.mon"): the image of the stored-track list and
// nothing else.
std::filesystem::path MonitoringStorePath();

// Appends the tracks of the store at `path` to `tracks`. A store that is missing, cannot be read
// or is larger than any store the program writes adds nothing; one that ends early or is damaged
// adds the tracks read whole before the damage. Nothing is reported.
void LoadMonitoringStore(const std::filesystem::path& path,
                         std::vector<MonitoringStoredTrack>& tracks);

// Writes `tracks` to the store at `path` through a temporary file renamed over it, so that a
// failed write leaves the old store whole. False when it could not be written.
bool SaveMonitoringStore(const std::filesystem::path& path,
                         const std::vector<MonitoringStoredTrack>& tracks);

}  // namespace mv
