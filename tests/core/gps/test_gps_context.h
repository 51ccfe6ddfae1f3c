#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "nmea_replay/nmea_replay.h"

namespace mv::test {

// The replay context with what the tests look at: voice prompts noted, the transits lock
// refusable, device names noted and opens refusable.
class TestGpsContext : public tool::ReplayGpsContext {
public:
    TestGpsContext() {
        openPort = [this](std::string_view name,
                          int& error) -> std::shared_ptr<platform::SerialPort> {
            openedNames.emplace_back(name);
            if (opensRefused > 0) {
                --opensRefused;
                error = 2;
                return nullptr;
            }
            return port;
        };
    }

    ~TestGpsContext() override { ShutDownReceiver(); }

    void PlayVoicePrompt(std::string_view name, bool) override { prompts.emplace_back(name); }
    void OnGpsStarted() override { ++starts; }
    void OnGpsStopped(i32 argument) override { stopArguments.push_back(argument); }
    // Counted; `redrawHook` runs first, on the thread that asks.
    void RequestRedraw(i32 argument) override {
        if (redrawHook) redrawHook();
        tool::ReplayGpsContext::RequestRedraw(argument);
        ++redraws;
    }
    bool LockTransits(bool enter) override {
        return transitsLockRefused ? false : tool::ReplayGpsContext::LockTransits(enter);
    }

    // Makes `text` readable on the port now.
    void Send(std::string_view text) {
        port->AddChunk(GetTickCount(), std::vector<u8>(text.begin(), text.end()));
    }

    std::function<void()> redrawHook;
    std::atomic<int> redraws = 0;
    int starts = 0;
    std::vector<i32> stopArguments;
    int opensRefused = 0;
    bool transitsLockRefused = false;
    std::vector<std::string> openedNames;
    std::vector<std::string> prompts;
};

}  // namespace mv::test
