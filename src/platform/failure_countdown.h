#pragma once

#include <atomic>

namespace mv::platform {

// The count behind a test seam that fails one call of an operation: the successes left before
// the call that fails, once; negative while none is to fail.
class FailureCountdown {
public:
    // The call that comes after `successesBefore` more successful ones fails.
    void Arm(int successesBefore) { left_ = successesBefore; }

    // Whether this call is the one that fails; otherwise it counts as a success.
    bool Fails() {
        int left = left_.load();
        while (left >= 0 && !left_.compare_exchange_weak(left, left - 1)) {
        }
        return left == 0;
    }

private:
    std::atomic<int> left_{-1};
};

}  // namespace mv::platform
