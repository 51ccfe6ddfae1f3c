#pragma once

#include <cstddef>

#include "platform/int_types.h"

namespace mv::tool {

// What the replay rig drives of a GPS context, whichever edition's: the line it reads, its port,
// switching it on and off and whether its threads rest.
class ReplayReceiver {
public:
    virtual ~ReplayReceiver() = default;
    // Reads COM`port` at `baudIndex`.
    virtual void UseLine(i32 port, i8 baudIndex) const = 0;
    virtual bool OpenPort() const = 0;
    // As the GPS command does; false when the GPS did not come on.
    virtual bool SwitchOn() const = 0;
    virtual void SwitchOff() const = 0;
    // The port is open.
    virtual bool PortOpen() const = 0;
    // The receiver threads were told to run and not yet to stop.
    virtual bool ThreadsRun() const = 0;
    // How many threads wait on the GPS thread's wake-up event.
    virtual std::size_t GpsThreadWaiting() const = 0;
};

}  // namespace mv::tool
