#pragma once

// A hostile server's way to hold an exchange: each wait of the client ends inside its time-out,
// and the exchange never does.
#include <chrono>
#include <string>
#include <thread>

#include "support/loopback_peer.h"

namespace mv::test {

// The length of a frame of 16 MiB, as large as any client takes, that will never be whole; then
// one byte of it every `pause` until the client has gone or `most` has passed.
inline void TrickleFrame(PeerConnection& connection, std::chrono::milliseconds pause,
                         std::chrono::seconds most) {
    if (!connection.Write(std::string{0, 0, 0, 1})) return;
    const auto giveUp = std::chrono::steady_clock::now() + most;
    while (std::chrono::steady_clock::now() < giveUp && connection.Write("x"))
        std::this_thread::sleep_for(pause);
}

}  // namespace mv::test
