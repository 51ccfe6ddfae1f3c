#pragma once

#include <chrono>
#include <future>

namespace mv::tool {

template <typename Work>
auto ReplayRig::WhileClockMoves(Work work) {
    auto done = std::async(std::launch::async, work);
    clock_->WaitUntil([&] {
        if (done.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready) return true;
        clock_->Advance(kStep);
        return false;
    });
    return done.get();
}

}  // namespace mv::tool
