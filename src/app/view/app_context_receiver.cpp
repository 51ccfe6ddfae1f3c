// What the device does for the receiver: the backlight stays on and the system stays awake while
// the port is open, and the update cycle runs beside it.
#include <atomic>

#include "app/document/maravel_doc.h"
#include "app/resources/command_ids.h"
#include "app/view/app_context.h"
#include "app/view/maravel_view.h"
#include "platform/device/idle_timer.h"
#include "platform/device/power_requirement.h"
#include "platform/time/calendar.h"

namespace mv {
namespace {

// Shared by every context, touched by the COM-port thread and by the port's opening and closing
// on the user-interface thread, which come before and after that thread runs.
std::atomic<platform::PowerRequirement> backlight{0};
std::atomic<u32> readCount{0};

// The first delay of the update cycle after the port opens, and its timer's period.
constexpr i64 kFirstUpdateSeconds = 45;
constexpr u32 kUpdateTimerMs = 30000;

void HoldBacklight() {
    if (backlight.load() == 0) {
        backlight = platform::SetPowerRequirement(platform::kBacklightDevice,
                                                  platform::DevicePowerState::kD0);
    }
}

}  // namespace

bool AppContext::OpenComPort() {
    const bool opened = jGPSContext::OpenComPort();
    if (!opened) return false;
    HoldBacklight();
    MaravelView* view = document != nullptr ? document->view : nullptr;
    if (view != nullptr && document->settings.updatePeriod != 0) {
        view->SetTimer(kUpdateTimer, kUpdateTimerMs);
        view->updateDue = platform::CalendarSeconds(platform::LocalTime()) + kFirstUpdateSeconds;
    }
    return true;
}

i32 AppContext::CloseComPort() {
    const i32 closed = jGPSContext::CloseComPort();
    if (closed != 0) {
        if (const platform::PowerRequirement held = backlight.exchange(0); held != 0)
            platform::ReleasePowerRequirement(held);
        if (MaravelView* view = document != nullptr ? document->view : nullptr) {
            view->updateDue = 0;
            view->KillTimer(kUpdateTimer);
        }
    } else {
        // The port stays open: so does the light.
        HoldBacklight();
    }
    return closed;
}

bool AppContext::ReadGpsData() {
    platform::SystemIdleTimerReset();
    // Something else may have let the light go.
    if (readCount.fetch_add(1) % 30 == 29) HoldBacklight();
    return jGPSContext::ReadGpsData();
}

}  // namespace mv
