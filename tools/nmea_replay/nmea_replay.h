#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/gps/gps_context.h"
#include "platform/device/power_notifications.h"
#include "platform/ports/scripted_serial_port.h"

namespace mv::tool {

// Power messages for a context that needs none; constructed before the context.
struct QuietPower {
    platform::PowerNotifications power;
};

// A GPS context without a map whose port is a scripted one: redraws asked as the shell asks
// them, receiver time-outs noted.
class ReplayGpsContext : private QuietPower, public jGPSContext {
public:
    ReplayGpsContext();
    ~ReplayGpsContext() override;

    // As the shell's: the argument goes into the redraw-all flag and a paint is asked of the
    // user-interface thread.
    void RequestRedraw(i32 argument) override {
        redraw = argument != 0;
        paintAsked = true;
    }
    void OnGpsDataTimeout() override { timeoutTicks.push_back(GetTickCount()); }

    // Opens the scripted port with the port's settings kept and lets the receiver run, as
    // switching the GPS on does.
    void Start();
    // Takes the fix as the position processing does: notes its tick (the receive tick of a
    // fix with a position, else now) and its quality, clears the flag. False when none waited.
    bool TakeFix();

    std::shared_ptr<platform::ScriptedSerialPort> port =
        std::make_shared<platform::ScriptedSerialPort>();
    std::vector<u32> timeoutTicks;
    // A paint was asked for and not yet done.
    std::atomic<bool> paintAsked{false};
};

// "fix tick T lat LAT lon LON speed S course C quality Q" for the fix last taken.
std::string FormatFixLine(const GpsFix& fix, u32 tick);
// The shortest decimal that reads back as the same single-precision value: 2.1, -1, -1.5, 0.
std::string FormatQuality(f64 quality);

struct ReplayOptions {
    i64 baud = 4800;       // the line delivers baud / 10 bytes a second
    bool oneByte = false;  // each read returns at most one byte
    u32 tailSeconds = 0;   // silence after the last byte
};

// Replays `bytes` as `mvtool nmea` does: a line of the given baud rate delivers them, a manual
// clock (installed for the replay) moves 100 ms before each read step, and every fix taken,
// every receiver time-out and at last the counts go to `print`, one line each.
void ReplayNmea(std::span<const u8> bytes, const ReplayOptions& options,
                const std::function<void(const std::string& line)>& print);

}  // namespace mv::tool
