#include "app/app_context.h"

#include <optional>

#include "platform/folder_walk.h"
#include "platform/program_folder.h"

namespace mv {

void AppContext::WriteTrackMark(bool on) {
    if (on) {
        // Nothing is said when neither folder takes the log: Write Track shows it off.
        trackLog_.Open(platform::ProgramFolder(), platform::DeviceRoot());
    } else {
        trackLog_.Close();
    }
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
