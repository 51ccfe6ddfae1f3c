#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/time/manual_clock.h"
#include "platform/time/scaled_clock.h"
#include "replay/nmea_epochs.h"
#include "replay/pseudo_terminal.h"
#include "replay/replay_receiver.h"

namespace mv::tool {

// Replays a recorded log into a pseudo-terminal whose slave a GPS context (of either edition,
// through its ReplayReceiver) reads as COM1.
// In lockstep with a manual clock: the due bytes are written and seen on the line, the clock
// moves 100 ms, the COM-port thread reads and handles them while the GPS thread is held, and only
// then may the GPS thread take the fix; the rig waits until the COM-port thread sleeps again and
// the GPS thread waits again, or sleeps on the clock (a sound it waits out). What the engine makes
// of a log is then the same on any machine. Paced by a scaled clock: the bytes go out at their
// times while the engine's threads run freely. Every wait of the rig gives up after
// kReplayStallBound of the wall's time without progress: the call answers false and Failure() says
// what did not come.
class ReplayRig {
public:
    static constexpr u32 kStartTick = 100000;
    static constexpr u32 kStep = 100;

    // Sets `clock` to `startTick` and cuts `log` (kept by the caller) into epochs.
    ReplayRig(platform::ManualClock& clock, std::span<const u8> log, u32 startTick = kStartTick);
    // Paced by `clock` (which the caller started at the start tick); cuts `log` into epochs.
    ReplayRig(platform::ScaledClock& clock, std::span<const u8> log);

    // False when no pseudo-terminal could be had.
    bool ok() const { return terminal_.ok(); }
    // The device that a reader of the line opens.
    const std::string& LinePath() const { return terminal_.slavePath(); }
    // Points COM1 ($MARAVEL_COM1) at the slave and sets `receiver` to read it at baud index 3.
    void Attach(const ReplayReceiver& receiver);

    // Switches the GPS of `receiver` on as the GPS command does. In lockstep the port is opened
    // first, with its waits moving the clock, so that the threads start at the same tick on any
    // machine; then the rig waits until both threads rest. False when GpsOn answered 0 or the
    // rig stalled.
    bool SwitchOn(const ReplayReceiver& receiver);
    // Switches the GPS off (in lockstep the clock moves once the stop has begun: the COM-port
    // thread's sleep ends on it). False when the rig stalled.
    bool SwitchOff(const ReplayReceiver& receiver);

    // Runs the epochs and then `tailSeconds` of silence. In lockstep a step at a time, `atRest`
    // after every step with the threads at rest; paced, `atRest` now and then on this thread
    // while the threads run. False when the line refused the bytes or the rig stalled.
    bool Run(const ReplayReceiver& receiver, u32 tailSeconds, const std::function<void()>& atRest);

    // Why the last call that answered false did; one line.
    const std::string& Failure() const { return failure_; }

    // A step at a time, for a caller that moves the clock itself. In lockstep:
    // Waits until both receiver threads of `receiver` rest, as they do once switched on. False
    // when the rig stalled.
    bool WaitForRest(const ReplayReceiver& receiver);
    // The first epoch is due now, each further one its delay after the one before.
    void StartEpochs();
    // Writes what is due by now: every epoch whose time has come, until a piece is left that
    // must wait for the reader's next step. False when the line refused the bytes or the rig
    // stalled.
    bool WriteDue();
    // Moves the clock one step and waits until the COM-port thread of `receiver` sleeps again;
    // then lets the GPS thread take what the step brought and waits until it rests. False when
    // the rig stalled.
    bool Step(const ReplayReceiver& receiver);
    // Paced, without waiting: writes what is due by now as far as the line takes it; the rest
    // waits for the next call. False when the line refused the bytes.
    bool WriteDueNow();
    // Every epoch was written.
    bool EpochsDone() const { return next_ == epochs_.size(); }

private:
    // Writes what the line takes now of the next epoch's bytes not yet written, at most a
    // piece (`offered`); how much it took, none (kept as the failure) when it refused them.
    std::optional<std::size_t> WriteNextPiece(std::size_t& offered);
    // Notes that `taken` more bytes of the next epoch were written; true when it is whole.
    bool TakeNextBytes(std::size_t taken);
    // The next epoch's time has come.
    bool NextEpochDue() const;
    // Run by the scaled clock: waits for each epoch's time and writes it, a piece whenever the
    // line has room.
    bool RunPaced(u32 tailSeconds, const std::function<void()>& atRest);
    // In lockstep: both receiver threads of `receiver` wait for the clock or the GPS thread's
    // wake-up, and none is about to run.
    bool ThreadsRest(const ReplayReceiver& receiver) const;
    // Answers false with `failure` kept.
    bool Fail(std::string failure);
    // Waits in lockstep until `condition` holds; false after the bound.
    template <typename Condition>
    bool WaitFor(const char* what, Condition condition) {
        return clock_->WaitUntil(condition, kReplayStallBound) || Stalled(what);
    }
    // Answers false with "`what` in N s" kept: a wait gave up.
    bool Stalled(const char* what);

    // Null when paced.
    platform::ManualClock* clock_;
    PseudoTerminal terminal_;
    std::vector<NmeaEpoch> epochs_;
    // The epoch to write next, how much of it is written, and its time.
    std::size_t next_ = 0;
    std::size_t nextWritten_ = 0;
    u32 nextDue_ = 0;
    std::string failure_;
};

}  // namespace mv::tool
