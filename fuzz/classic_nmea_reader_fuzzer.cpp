// The older edition's read windows over arbitrary bytes from the port: the first byte sets how
// much a read may return, the second seeds the sizes of the pieces in which the rest arrives,
// window by window. After every window the fix must hold only what a fix can hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <span>

#include "classic/gps/gps_context.h"
#include "platform/device/power_notifications.h"
#include "platform/ports/scripted_serial_port.h"
#include "platform/time/manual_clock.h"
#include "port_pieces.h"

namespace {

using namespace mv;

struct FuzzPower {
    platform::PowerNotifications power;
};

// The context reading COM1 from the scripted port; nothing is painted.
class FuzzedGpsContext final : private FuzzPower, public classic::jGPSContext {
public:
    FuzzedGpsContext() : classic::jGPSContext(power) {
        comPort = 1;
        baudIndex = 0;
        openPort = [this](std::string_view, int&) -> std::shared_ptr<platform::SerialPort> {
            return port;
        };
    }
    void RequestRedraw(i32) override {}

    std::shared_ptr<platform::ScriptedSerialPort> port;
};

void CheckFix(const classic::jGPSContext& context) {
    const f64 latitude = context.fixLatitude;
    const f64 longitude = context.fixLongitude;
    const f64 speed = context.fixSpeed;
    const f64 course = context.fixCourse;
    const f32 quality = context.fixQuality;
    const bool sound = std::fabs(latitude) <= std::numbers::pi / 2 &&
                       std::fabs(longitude) <= std::numbers::pi && std::isfinite(speed) &&
                       speed >= 0.0 && std::isfinite(course) && std::isfinite(quality) &&
                       context.fixState <= 2;
    if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static platform::ManualClock clock;
    static FuzzedGpsContext context;
    context.CloseComPort();
    context.ResetPositionState();
    context.port = std::make_shared<platform::ScriptedSerialPort>();
    context.port->SetReadLimit(1 + data[0]);
    if (context.OpenComPort() == 0) std::abort();
    context.running = true;
    fuzz::QueueInPieces(*context.port, clock.ticks, data[1],
                        std::span<const u8>(data + 2, size - 2));
    while (context.port->PendingBytes() != 0) {
        clock.Advance(100);
        context.ReadGpsData();
        CheckFix(context);
        context.fixState = 0;
    }
    context.running = false;
    return 0;
}
