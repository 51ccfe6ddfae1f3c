#include "nmea_replay/nmea_replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/draw/context/scoped_context_lock.h"
#include "core/map/geometry/angle_units.h"
#include "platform/time/manual_clock.h"

namespace mv::tool {

ReplayGpsContext::ReplayGpsContext() : jGPSContext(power) {
    openPort = [this](std::string_view, int&) -> std::shared_ptr<platform::SerialPort> {
        return port;
    };
}

ReplayGpsContext::~ReplayGpsContext() {
    ShutDownReceiver();
    StopPowerThread();
}

void ReplayGpsContext::Start() {
    comPort = 1;
    baudIndex = 0;
    OpenComPort();
    navigation.receiverRunning = true;
}

bool ReplayGpsContext::TakeFix() {
    if (navigation.fix.Flag() == NewFix::kNone) return false;
    const GpsFix taken = navigation.fix.Read();
    navigation.fix.ClearFlag();
    const ScopedLock lock(PositionLock());
    if (!lock.held()) return true;
    navigation.position.previousFixTick = navigation.position.fixTick;
    navigation.position.fixTick = taken.quality >= 0.0 ? taken.receiveTick : GetTickCount();
    navigation.position.quality = taken.quality;
    return true;
}

std::string FormatQuality(f64 quality) {
    const f32 kept = static_cast<f32>(quality);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, kept).ptr;
    return std::string(text, end);
}

std::string FormatFixLine(const GpsFix& fix, u32 tick) {
    char course[32] = "none";
    if (fix.course != kNoHeading) std::snprintf(course, sizeof course, "%.2f", fix.course);
    char line[256];
    std::snprintf(line, sizeof line,
                  "fix tick %u lat %.7f lon %.7f speed %.3f course %s quality %s", tick,
                  fix.latitude * kDegreesPerRadian, fix.longitude * kDegreesPerRadian, fix.speed,
                  course, FormatQuality(fix.quality).c_str());
    return line;
}

void ReplayNmea(std::span<const u8> bytes, const ReplayOptions& options,
                const std::function<void(const std::string& line)>& print) {
    constexpr u32 kPoll = 100;
    platform::ManualClock clock;
    ReplayGpsContext context;
    if (options.oneByte) context.port->SetReadLimit(1);
    // The bytes a line of the baud rate has delivered by each poll, ten bits a byte.
    std::size_t delivered = 0;
    for (u64 poll = 1; delivered < bytes.size(); ++poll) {
        const u64 due = poll * kPoll * static_cast<u64>(options.baud) / 10000;
        const std::size_t until = static_cast<std::size_t>(std::min<u64>(due, bytes.size()));
        context.port->AddChunk(static_cast<u32>(poll * kPoll),
                               bytes.subspan(delivered, until - delivered));
        delivered = until;
    }
    context.Start();
    u64 fixes = 0;
    std::size_t timeoutsPrinted = 0;
    u32 silentPolls = 0;
    const u32 tailPolls = options.tailSeconds * (1000 / kPoll);
    while (silentPolls <= tailPolls) {
        clock.Advance(kPoll);
        context.ReadGpsData();
        for (; timeoutsPrinted < context.timeoutTicks.size(); ++timeoutsPrinted)
            print("timeout tick " + std::to_string(context.timeoutTicks[timeoutsPrinted]));
        if (context.TakeFix()) {
            print(FormatFixLine(context.navigation.fix.Read(),
                                context.ProcessedPosition().value_or(NavPosition{}).fixTick));
            ++fixes;
        }
        if (context.port->PendingBytes() == 0) ++silentPolls;
    }
    const NmeaCounts& counts = context.nmeaCounts;
    print("sentences " + std::to_string(counts.sentences) + " accepted " +
          std::to_string(counts.accepted) + " rejected " + std::to_string(counts.rejected) +
          " fixes " + std::to_string(fixes));
}

}  // namespace mv::tool
