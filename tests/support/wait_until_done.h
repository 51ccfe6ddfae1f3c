#pragma once

#include <chrono>
#include <thread>

namespace mv::test {

// Waits until `done` holds, for something another thread or process is sure to do: however long
// a loaded machine or a sanitizer makes it take, the wait lasts until it is done. The bound only
// keeps a lost event from hanging the test; it is no measure of how fast anything should be.
// False when it gave up.
template <typename Done>
bool WaitUntilDone(Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace mv::test
