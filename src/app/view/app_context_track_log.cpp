#include "app/view/app_context.h"

#include <optional>

namespace mv {

void AppContext::WriteTrackMark(bool on) {
    trackLog_.Switch(on);
}

void AppContext::OnGpsStarted() {
    trackLog_.GpsStarted();
}

void AppContext::OnGpsStopped(i32) {
    trackLog_.GpsStopped();
}

void AppContext::OnTrackPoint() {
    if (!trackLog_.IsOpen()) return;
    const std::optional<NavPosition> processed = ProcessedPosition();
    if (processed) {
        trackLog_.Position(processed->fix.latitude, processed->fix.longitude, processed->quality);
    }
}

}  // namespace mv
