#include "replay/replay_rig.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

namespace mv::tool {
namespace {

// How often a paced run looks at the clock and runs its callback, in wall time.
constexpr auto kPacedLook = std::chrono::milliseconds(1);

}  // namespace

ReplayRig::ReplayRig(platform::ManualClock& clock, std::span<const u8> log, u32 startTick)
    : clock_(&clock), epochs_(SplitNmeaEpochs(log)) {
    clock_->ticks = startTick;
}

ReplayRig::ReplayRig(platform::ScaledClock&, std::span<const u8> log)
    : clock_(nullptr), epochs_(SplitNmeaEpochs(log)) {}

void ReplayRig::Attach(const ReplayReceiver& receiver) {
    setenv("MARAVEL_COM1", terminal_.slavePath().c_str(), 1);
    receiver.UseLine(1, 3);
}

bool ReplayRig::SwitchOn(const ReplayReceiver& receiver) {
    if (clock_ == nullptr) return receiver.SwitchOn() || Fail("the GPS did not switch on");
    clock_->sleepMovesTime = true;
    receiver.OpenPort();
    clock_->sleepMovesTime = false;
    if (!receiver.SwitchOn()) return Fail("the GPS did not switch on");
    return WaitForRest(receiver);
}

bool ReplayRig::WaitForRest(const ReplayReceiver& receiver) {
    return WaitFor("the receiver threads did not start", [&] { return ThreadsRest(receiver); });
}

bool ReplayRig::ThreadsRest(const ReplayReceiver& receiver) const {
    // The COM-port thread sleeps between its reads; the GPS thread waits for its wake-up, or
    // sleeps too while it waits out a sound (the older edition's prompts). A thread whose sleep
    // has ended is about to run, and the next step would race it.
    return clock_->SleepersAhead() + receiver.GpsThreadWaiting() == 2;
}

bool ReplayRig::Fail(std::string failure) {
    failure_ = std::move(failure);
    return false;
}

bool ReplayRig::Stalled(const char* what) {
    return Fail(std::string(what) + " in " + std::to_string(kReplayStallBound.count()) + " s");
}

bool ReplayRig::SwitchOff(const ReplayReceiver& receiver) {
    if (clock_ == nullptr) {
        receiver.SwitchOff();
        return true;
    }
    auto stopped = std::async(std::launch::async, [&] { receiver.SwitchOff(); });
    const auto done = [&] {
        return stopped.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    };
    // The clock stands until the threads are told to stop, so that no read step runs meanwhile
    // on some machines and not on others; then the COM-port thread's sleep ends on it.
    if (!WaitFor("the GPS did not begin to stop",
                 [&] { return done() || !receiver.ThreadsRun(); })) {
        return false;
    }
    clock_->Advance(kStep);
    if (!WaitFor("the GPS did not stop", done)) return false;
    stopped.get();
    return true;
}

bool ReplayRig::Step(const ReplayReceiver& receiver) {
    const std::size_t sleepsBefore = clock_->SleepCount();
    // The GPS thread is held while the COM-port thread reads, so that it takes a fix only once
    // the reader has handled all the step brought, whenever the threads happen to run.
    clock_->holdEventWaits = true;
    clock_->Advance(kStep);
    if (!WaitFor("the COM-port thread did not come to rest",
                 [&] { return clock_->SleepCount() > sleepsBefore && ThreadsRest(receiver); })) {
        return false;
    }
    clock_->ReleaseEventWaits();
    return WaitFor("the GPS thread did not come to rest", [&] { return ThreadsRest(receiver); });
}

void ReplayRig::StartEpochs() {
    nextDue_ = platform::TickCount() + (EpochsDone() ? 0 : epochs_[next_].delayMs);
}

bool ReplayRig::TakeNextBytes(std::size_t taken) {
    nextWritten_ += taken;
    if (nextWritten_ < epochs_[next_].bytes.size()) return false;
    nextWritten_ = 0;
    if (++next_ < epochs_.size()) nextDue_ += epochs_[next_].delayMs;
    return true;
}

bool ReplayRig::NextEpochDue() const {
    return !EpochsDone() && static_cast<i32>(platform::TickCount() - nextDue_) >= 0;
}

std::optional<std::size_t> ReplayRig::WriteNextPiece(std::size_t& offered) {
    const std::span<const u8> left =
        std::span<const u8>(epochs_[next_].bytes).subspan(nextWritten_);
    offered = std::min(left.size(), PseudoTerminal::kPiece);
    const std::optional<std::size_t> taken = terminal_.WriteSome(left.first(offered));
    if (!taken) Fail("the line refused the bytes");
    return taken;
}

bool ReplayRig::WriteDue() {
    while (NextEpochDue()) {
        std::size_t offered = 0;
        const std::optional<std::size_t> taken = WriteNextPiece(offered);
        if (!taken) return false;
        // The reader took all before at its last step; now the line holds this piece.
        if (!WaitFor("the line did not take the bytes",
                     [&] { return terminal_.Waiting() >= *taken; })) {
            return false;
        }
        if (!TakeNextBytes(*taken)) return true;
    }
    return true;
}

bool ReplayRig::WriteDueNow() {
    while (NextEpochDue()) {
        std::size_t offered = 0;
        const std::optional<std::size_t> taken = WriteNextPiece(offered);
        if (!taken) return false;
        // A line that took less is full until the reader's next poll.
        if (!TakeNextBytes(*taken) && *taken < offered) return true;
    }
    return true;
}

bool ReplayRig::Run(const ReplayReceiver& receiver, u32 tailSeconds,
                    const std::function<void()>& atRest) {
    if (clock_ == nullptr) return RunPaced(tailSeconds, atRest);
    StartEpochs();
    while (true) {
        if (!WriteDue()) return false;
        if (EpochsDone()) break;
        if (!Step(receiver)) return false;
        atRest();
    }
    for (u32 step = 0; step <= tailSeconds * (1000 / kStep); ++step) {
        if (!Step(receiver)) return false;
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
        // The line is full until the reader's next poll.
        if (!terminal_.WriteAll(
                epoch.bytes, [&] { waitUntil(platform::TickCount() + kStep); }, failure_)) {
            return false;
        }
    }
    // As long as the lockstep run's silence: its last step comes a step after the tail.
    waitUntil(due + tailSeconds * 1000 + kStep);
    return true;
}

}  // namespace mv::tool
