#pragma once

#include <atomic>
#include <mutex>

#include "net/framing.h"

namespace mv {

// Lets the thread that closes the program end at once an exchange that another thread runs,
// however the peer stalls: the socket in use is shut down, and so is every one that an exchange
// begins until exchanges are allowed again.
class ExchangeAbort {
public:
    // Any thread.
    void Abort();
    void Allow();
    // Set from Abort to Allow: what the connect attempts look at between them.
    const std::atomic<bool>& Aborted() const { return aborted_; }

    // While it lives, `socket` is the one that Abort shuts down; no abort does nothing.
    class Use {
    public:
        Use(ExchangeAbort* abort, CSocket& socket);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        ExchangeAbort* abort_;
    };

private:
    std::mutex mutex_;
    CSocket* socket_ = nullptr;
    std::atomic<bool> aborted_ = false;
};

}  // namespace mv
