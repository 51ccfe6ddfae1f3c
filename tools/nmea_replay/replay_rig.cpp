#include "nmea_replay/replay_rig.h"

#include <cstdlib>

namespace mv::tool {

ReplayRig::ReplayRig(platform::ManualClock& clock, std::span<const u8> log)
    : clock_(clock), epochs_(SplitNmeaEpochs(log)) {
    clock_.ticks = kStartTick;
}

void ReplayRig::Attach(jGPSContext& context) {
    setenv("MARAVEL_COM1", terminal_.slavePath().c_str(), 1);
    context.comPort = 1;
    context.baudIndex = 3;
}

bool ReplayRig::SwitchOn(jGPSContext& context) {
    clock_.sleepMovesTime = true;
    context.OpenComPort();
    clock_.sleepMovesTime = false;
    if (!context.GpsOn()) return false;
    clock_.WaitUntil([&] { return clock_.Sleepers() == 1 && context.dataEvent.Waiting() == 1; });
    return true;
}

void ReplayRig::SwitchOff(jGPSContext& context) {
    WhileClockMoves([&] { context.GpsOff(0); });
}

void ReplayRig::Step(jGPSContext& context) {
    const std::size_t sleepsBefore = clock_.SleepCount();
    clock_.Advance(kStep);
    clock_.WaitUntil([&] {
        return clock_.SleepCount() > sleepsBefore && clock_.Sleepers() == 1 &&
               context.dataEvent.Waiting() == 1;
    });
}

bool ReplayRig::Run(jGPSContext& context, u32 tailSeconds, const std::function<void()>& atRest) {
    u32 due = clock_.ticks;
    for (const NmeaEpoch& epoch : epochs_) {
        due += epoch.delayMs;
        while (static_cast<i32>(clock_.ticks - due) < 0) {
            Step(context);
            atRest();
        }
        // An epoch longer than the line holds goes over several steps.
        for (std::span<const u8> left = epoch.bytes; !left.empty();) {
            const std::optional<std::size_t> taken = terminal_.WriteSome(left);
            if (!taken) return false;
            left = left.subspan(*taken);
            // The reader took all before at its last step; now the line holds this piece.
            clock_.WaitUntil([&] { return terminal_.Waiting() >= *taken; });
            if (!left.empty()) {
                Step(context);
                atRest();
            }
        }
    }
    for (u32 step = 0; step <= tailSeconds * (1000 / kStep); ++step) {
        Step(context);
        atRest();
    }
    return true;
}

}  // namespace mv::tool
