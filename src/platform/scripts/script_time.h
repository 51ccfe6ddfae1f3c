#pragma once

#include <functional>
#include <string>

#include "platform/int_types.h"
#include "platform/time/manual_clock.h"
#include "platform/window/window.h"

namespace mv::platform {

// How a script's "wait MS" lets MS of the clock pass while the display handles what comes.
class ScriptTime {
public:
    virtual ~ScriptTime() = default;
    // False, with `error` set, when time could not be moved on as it should.
    virtual bool Wait(Display& display, u32 ms, std::string& error) = 0;
};

// The script's own clock: it jumps from timer to timer, each tick handled in its time, so that
// a run comes out the same on any machine.
class ManualScriptTime final : public ScriptTime {
public:
    explicit ManualScriptTime(ManualClock& clock) : clock_(clock) {}
    bool Wait(Display& display, u32 ms, std::string& error) override;

private:
    ManualClock& clock_;
};

// The process clock running by itself (a scaled one): the display handles what comes while the
// time passes, and `look` runs now and then on this thread; a look that answers false, with
// `error` set, ends the wait with it.
class PacedScriptTime final : public ScriptTime {
public:
    using Look = std::function<bool(std::string& error)>;
    explicit PacedScriptTime(Look look = {}) : look_(std::move(look)) {}
    bool Wait(Display& display, u32 ms, std::string& error) override;

private:
    Look look_;
};

}  // namespace mv::platform
