// The NMEA reader over arbitrary bytes from the port: the first byte sets how much a read may
// return, the second seeds the sizes of the pieces in which the rest arrives, poll by poll.
// After every read step the fix must hold only what a fix can hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <span>

#include "nmea_replay/nmea_replay.h"
#include "platform/time/manual_clock.h"
#include "port_pieces.h"

namespace {

using namespace mv;

bool IsKeptQuality(f64 quality) {
    if (quality == -3.0 || quality == -1.5 || quality == -1.0 || quality == 0.0) return true;
    return quality > 0.0 && quality <= KeptQuality(50.0) && quality == KeptQuality(quality);
}

void CheckFix(const GpsFix& fix) {
    const bool sound = std::fabs(fix.latitude) <= std::numbers::pi / 2 &&
                       std::fabs(fix.longitude) <= std::numbers::pi && std::isfinite(fix.speed) &&
                       fix.speed >= 0.0 && std::isfinite(fix.course) && IsKeptQuality(fix.quality);
    if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    static platform::ManualClock clock;
    static tool::ReplayGpsContext context;
    context.CloseComPort();
    context.ResetPositionState();
    context.port = std::make_shared<platform::ScriptedSerialPort>();
    context.port->SetReadLimit(1 + data[0]);
    fuzz::QueueInPieces(*context.port, clock.ticks, data[1],
                        std::span<const u8>(data + 2, size - 2));
    context.Start();
    while (context.port->PendingBytes() != 0) {
        clock.Advance(100);
        context.ReadGpsData();
        CheckFix(context.navigation.fix.Read());
        context.TakeFix();
    }
    return 0;
}
