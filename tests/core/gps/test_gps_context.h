#pragma once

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

    void PlayVoicePrompt(std::string_view name, bool) override { prompts.emplace_back(name); }
    bool LockTransits(bool enter) override {
        return transitsLockRefused ? false : tool::ReplayGpsContext::LockTransits(enter);
    }

    // Makes `text` readable on the port now.
    void Send(std::string_view text) {
        port->AddChunk(GetTickCount(), std::vector<u8>(text.begin(), text.end()));
    }

    int opensRefused = 0;
    bool transitsLockRefused = false;
    std::vector<std::string> openedNames;
    std::vector<std::string> prompts;
};

}  // namespace mv::test
