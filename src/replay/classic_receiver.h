#pragma once

#include "classic/gps/gps_context.h"
#include "replay/replay_receiver.h"

namespace mv::tool {

// The older edition's GPS context as the replay rig drives it.
class ClassicReceiver final : public ReplayReceiver {
public:
    explicit ClassicReceiver(classic::jGPSContext& context) : context_(context) {}

    void UseLine(i32 port, i8 baudIndex) const override { context_.SetComPort(port, baudIndex, 0); }
    bool OpenPort() const override { return context_.OpenComPort() != 0; }
    bool SwitchOn() const override { return context_.GpsOn() != 0; }
    void SwitchOff() const override { context_.GpsOff(); }
    bool PortOpen() const override { return (context_.GetGpsState() & 1u) != 0; }
    bool ThreadsRun() const override { return (context_.GetGpsState() & 2u) != 0; }
    std::size_t GpsThreadWaiting() const override { return context_.dataEvent.Waiting(); }

private:
    classic::jGPSContext& context_;
};

}  // namespace mv::tool
