#include "nmea_replay/replay_rig.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace mv::tool {
namespace {

// How often a paced run looks at the clock and runs its callback, in wall time.
constexpr auto kPacedLook = std::chrono::milliseconds(1);

}  // namespace

ReplayRig::ReplayRig(platform::ManualClock& clock, std::span<const u8> log)
    : clock_(&clock), epochs_(SplitNmeaEpochs(log)) {
    clock_->ticks = kStartTick;
}

ReplayRig::ReplayRig(platform::ScaledClock&, std::span<const u8> log)
    : clock_(nullptr), epochs_(SplitNmeaEpochs(log)) {}

void ReplayRig::Attach(jGPSContext& context) {
    setenv("MARAVEL_COM1", terminal_.slavePath().c_str(), 1);
    context.comPort = 1;
    context.baudIndex = 3;
}

bool ReplayRig::SwitchOn(jGPSContext& context) {
    if (clock_ == nullptr) return context.GpsOn();
    clock_->sleepMovesTime = true;
    context.OpenComPort();
    clock_->sleepMovesTime = false;
    if (!context.GpsOn()) return false;
    clock_->WaitUntil([&] { return clock_->Sleepers() == 1 && context.dataEvent.Waiting() == 1; });
    return true;
}

void ReplayRig::SwitchOff(jGPSContext& context) {
    if (clock_ == nullptr) {
        context.GpsOff(0);
        return;
    }
    WhileClockMoves([&] { context.GpsOff(0); });
}

void ReplayRig::Step(jGPSContext& context) {
    const std::size_t sleepsBefore = clock_->SleepCount();
    clock_->Advance(kStep);
    clock_->WaitUntil([&] {
        return clock_->SleepCount() > sleepsBefore && clock_->Sleepers() == 1 &&
               context.dataEvent.Waiting() == 1;
    });
}

bool ReplayRig::Run(jGPSContext& context, u32 tailSeconds, const std::function<void()>& atRest) {
    if (clock_ == nullptr) return RunPaced(tailSeconds, atRest);
    u32 due = clock_->ticks;
    for (const NmeaEpoch& epoch : epochs_) {
        due += epoch.delayMs;
        while (static_cast<i32>(clock_->ticks - due) < 0) {
            Step(context);
            atRest();
        }
        // An epoch longer than the line holds goes over several steps.
        for (std::span<const u8> left = epoch.bytes; !left.empty();) {
            const std::optional<std::size_t> taken = terminal_.WriteSome(left);
            if (!taken) return false;
            left = left.subspan(*taken);
            // The reader took all before at its last step; now the line holds this piece.
            clock_->WaitUntil([&] { return terminal_.Waiting() >= *taken; });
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

bool ReplayRig::RunPaced(u32 tailSeconds, const std::function<void()>& atRest) {
    const auto waitUntil = [&](u32 tick) {
        while (static_cast<i32>(platform::TickCount() - tick) < 0) {
            atRest();
            std::this_thread::sleep_for(kPacedLook);
        }
    };
    u32 due = platform::TickCount();
    for (const NmeaEpoch& epoch : epochs_) {
        due += epoch.delayMs;
        waitUntil(due);
        for (std::span<const u8> left = epoch.bytes; !left.empty();) {
            const std::optional<std::size_t> taken = terminal_.WriteSome(left);
            if (!taken) return false;
            left = left.subspan(*taken);
            // The line is full until the reader's next poll.
            if (!left.empty()) waitUntil(platform::TickCount() + kStep);
        }
    }
    // As long as the lockstep run's silence: its last step comes a step after the tail.
    waitUntil(due + tailSeconds * 1000 + kStep);
    return true;
}

}  // namespace mv::tool
