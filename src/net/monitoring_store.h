#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "net/monitoring_records.h"

namespace mv {

// The store file beside the program ("maravel.mon"): the image of the stored-track list and
// nothing else.
std::filesystem::path MonitoringStorePath();

// Appends the tracks of a store's image to `tracks`, those read whole before any damage, each
// with its points put in time order as a track keeps them, whatever order the file had.
void ReadMonitoringStore(std::span<const u8> image, std::vector<MonitoringStoredTrack>& tracks);

// Appends the tracks of the store at `path` to `tracks` as ReadMonitoringStore does. A store that
// is missing, cannot be read or is larger than any store the program writes adds nothing.
// Nothing is reported.
void LoadMonitoringStore(const std::filesystem::path& path,
                         std::vector<MonitoringStoredTrack>& tracks);

// Writes `tracks` to the store at `path` through a temporary file renamed over it, so that a
// failed write leaves the old store whole. False when it could not be written.
bool SaveMonitoringStore(const std::filesystem::path& path,
                         const std::vector<MonitoringStoredTrack>& tracks);

}  // namespace mv
