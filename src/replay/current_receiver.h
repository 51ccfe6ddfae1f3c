#pragma once

#include "core/gps/gps_context.h"
#include "replay/replay_receiver.h"

namespace mv::tool {

// The current edition's GPS context as the replay rig drives it.
class CurrentReceiver final : public ReplayReceiver {
public:
    explicit CurrentReceiver(jGPSContext& context) : context_(context) {}

    void UseLine(i32 port, i8 baudIndex) const override {
        context_.comPort = port;
        context_.baudIndex = baudIndex;
    }
    bool OpenPort() const override { return context_.OpenComPort(); }
    bool SwitchOn() const override { return context_.GpsOn(); }
    void SwitchOff() const override { context_.GpsOff(0); }
    bool PortOpen() const override { return (context_.GetGpsState() & 1u) != 0; }
    bool ThreadsRun() const override { return (context_.GetGpsState() & 2u) != 0; }
    std::size_t GpsThreadWaiting() const override { return context_.dataEvent.Waiting(); }

private:
    jGPSContext& context_;
};

}  // namespace mv::tool
