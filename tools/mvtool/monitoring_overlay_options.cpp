// mvtool render --monitoring: the monitoring overlay over the frame, and its --stats line.
#include "monitoring_overlay_options.h"

#include <cstdio>
#include <vector>

#include "net/monitoring_store.h"

namespace mv::tool {

OptionTable MonitoringOverlayOptions::Options() {
    return {
        Valued("--monitoring", "STORE", "draws the tracks of a monitoring store over the frame",
               [this](std::string_view value) { storePath = std::string(value); }),
        Valued("--monitoring-length", "MIN", "the minutes of each track drawn",
               [this](std::string_view value) {
                   trackLengthMinutes =
                       ParseNumber<u32>(value, "--monitoring-length", 0, 0x7FFF'FFFF);
               }),
    };
}

std::optional<MonitoringOverlayCounts> MonitoringOverlayOptions::Draw(
    ToolContext& context, HDC dc, const platform::Rect& rect) const {
    if (!storePath) return std::nullopt;
    std::vector<MonitoringStoredTrack> tracks;
    LoadMonitoringStore(*storePath, tracks);
    MonitoringOverlaySettings settings;
    settings.trackLengthMinutes = trackLengthMinutes;
    return DrawMonitoringTracks(dc, rect, context, tracks, settings);
}

void PrintMonitoringStats(const MonitoringOverlayCounts& counts) {
    std::printf("monitoring pieces %u labels %u arrows %u markers %u\n", counts.pieces,
                counts.labels, counts.arrows, counts.markers);
}

}  // namespace mv::tool
