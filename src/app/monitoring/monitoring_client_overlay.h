#pragma once

#include "app/monitoring/monitoring_overlay.h"
#include "net/monitoring_client.h"

namespace mv {

// The client's part of the map's overlays: nothing unless monitoring runs; otherwise its shown
// tracks with its track length and break settings, drawn under its lock so that a merge waits.
MonitoringOverlayCounts DrawMonitoringClientTracks(MonitoringClient& client, HDC dc,
                                                   const platform::Rect& rect,
                                                   const jViewContext& context);

}  // namespace mv
