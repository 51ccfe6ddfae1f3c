#include "app/monitoring/monitoring_client_overlay.h"

#include "platform/locks/lock_guard.h"

namespace mv {

MonitoringOverlayCounts DrawMonitoringClientTracks(MonitoringClient& client, HDC dc,
                                                   const platform::Rect& rect,
                                                   const jViewContext& context) {
    if (!client.Running()) return {};
    const MonitoringSettings settings = client.Settings();
    const MonitoringOverlaySettings overlay{settings.lengthMinutes, settings.breakDistance,
                                            settings.breakMinutes};
    const platform::LockGuard guard(client.StoreLock());
    return DrawMonitoringTracks(dc, rect, context, client.Store(), overlay);
}

}  // namespace mv
