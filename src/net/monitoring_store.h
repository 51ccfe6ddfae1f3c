#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "net/monitoring_records.h"

namespace mv {

// The store file beside the program ("maravel.mon"): the image of the stored-track list and
// nothing else.
std::filesystem::path MonitoringStorePath();

// The largest store the program reads, and so the largest it writes.
inline constexpr std::size_t kLargestMonitoringStore = 16u << 20;

// Whether the image of `tracks` is no larger than a store is read.
bool FitsMonitoringStore(const std::vector<MonitoringStoredTrack>& tracks);

// Appends the tracks of a store's image to `tracks`, those read whole before any damage, each
// with its points put in time order as a track keeps them, whatever order the file had. False
// when the image was not read whole.
bool ReadMonitoringStore(std::span<const u8> image, std::vector<MonitoringStoredTrack>& tracks);

// What loading found at the store's path.
enum class MonitoringStoreLoad {
    kNoStore,  // nothing there: the store starts empty
    kWhole,    // read whole
    kUnread,   // a file not read whole: larger than any store, unreadable or damaged
};

// Appends the tracks of the store at `path` to `tracks` as ReadMonitoringStore does. Nothing is
// reported.
MonitoringStoreLoad LoadMonitoringStore(const std::filesystem::path& path,
                                        std::vector<MonitoringStoredTrack>& tracks);

// Moves a store that was not read whole aside ("maravel.mon.unread", over an older one), so
// that writing the store does not overwrite what the user may still want of it, and says so in
// the error log. False when it is still there.
bool SetUnreadMonitoringStoreAside(const std::filesystem::path& path);

// Writes `tracks` to the store at `path` through a temporary file renamed over it, so that a
// failed write leaves the old store whole. False when it could not be written, or would be
// larger than a store is read (the error log says so): nothing is written then.
bool SaveMonitoringStore(const std::filesystem::path& path,
                         const std::vector<MonitoringStoredTrack>& tracks);

}  // namespace mv
