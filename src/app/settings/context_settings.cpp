// The context's part in the program's settings.
#include "app/settings/program_settings.h"
#include "app/settings/settings_transfer.h"
#include "app/settings/single_settings.h"
#include "app/view/app_context.h"
#include "platform/device/device_info.h"

namespace mv {

void AppContext::ReadSettings() {
    const platform::SettingsStore* store = ProgramSettings();
    if (store == nullptr) return;
    SettingsSubject subject(*this);
    const std::u16string oemInfo = platform::OemInfo();
    subject.oemInfo = oemInfo;
    ReadContextSettings(*store, subject);
}

bool AppContext::SetRouteFinish(f64 latitude, f64 longitude) {
    if (!jGPSContext::SetRouteFinish(latitude, longitude)) return false;
    if (platform::SettingsStore* store = ProgramSettings()) {
        WriteRouteFinish(*store, latitude, longitude);
    }
    return true;
}

}  // namespace mv
