#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "classic/gps/gps_context.h"
#include "platform/device/power_notifications.h"
#include "platform/ports/scripted_serial_port.h"

namespace mv::test {

// The power notifications a context hears, made before it.
struct QuietPower {
    platform::PowerNotifications power;
};

// The older edition's GPS context reading a scripted port as COM1, with what the tests look
// at: redraws asked, prompts said ("name/wait"), time-outs and routes calculated.
class RecordingGpsContext : private QuietPower, public classic::jGPSContext {
public:
    RecordingGpsContext() : classic::jGPSContext(power) {
        comPort = 1;
        openPort = [this](std::string_view, int&) -> std::shared_ptr<platform::SerialPort> {
            return port;
        };
    }
    ~RecordingGpsContext() override { GpsOff(); }

    void RequestRedraw(i32 argument) override {
        redrawRequest = static_cast<u8>(argument);
        ++redraws;
    }
    void PlayVoicePrompt(std::string_view name, bool wait) override {
        const std::lock_guard lock(promptsMutex_);
        prompts.push_back(std::string(name) + (wait ? "/1" : "/0"));
    }
    void OnGpsDataTimeout() override { ++timeouts; }
    void OnRouteCalculated(i32 candidate, bool made) override {
        routes.push_back({candidate, made});
    }
    // Makes `text` readable on the port at `tick`.
    void Send(u32 tick, std::string_view text) {
        port->AddChunk(tick, std::vector<u8>(text.begin(), text.end()));
    }
    std::vector<std::string> Prompts() {
        const std::lock_guard lock(promptsMutex_);
        return prompts;
    }

    struct Route {
        i32 candidate;
        bool made;
        friend bool operator==(const Route&, const Route&) = default;
    };
    std::shared_ptr<platform::ScriptedSerialPort> port =
        std::make_shared<platform::ScriptedSerialPort>();
    std::atomic<int> redraws = 0;
    std::atomic<int> timeouts = 0;
    std::vector<Route> routes;
    std::vector<std::string> prompts;

private:
    std::mutex promptsMutex_;
};

}  // namespace mv::test
