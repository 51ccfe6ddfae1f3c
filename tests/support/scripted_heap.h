#pragma once

#include <vector>

#include "core/map/support/alloc.h"
#include "platform/device/memory_release.h"

namespace mv::test {

// For the life of the object the engine's heap grants its first `grants` attempts, then refuses
// the next `refusals` (every one with kRefuseAll), and the system answers requests to release
// memory with `releaseAnswer`. Counts every attempt and records every release request.
class ScriptedHeap {
public:
    static constexpr int kRefuseAll = -1;

    ScriptedHeap(int refusals, bool releaseAnswer, int grants = 0)
        : grantsLeft_(grants), refusalsLeft_(refusals) {
        active_ = this;
        SetHeapRefusal(&Refuse);
        platform::SetMemoryReleaseHook([this, releaseAnswer](u32 bytes) {
            releaseRequests.push_back(bytes);
            return releaseAnswer;
        });
    }
    ~ScriptedHeap() {
        SetHeapRefusal(nullptr);
        platform::SetMemoryReleaseHook(nullptr);
        active_ = nullptr;
    }
    ScriptedHeap(const ScriptedHeap&) = delete;
    ScriptedHeap& operator=(const ScriptedHeap&) = delete;

    int attempts = 0;
    std::vector<u32> releaseRequests;

private:
    static bool Refuse(u32) {
        ScriptedHeap& heap = *active_;
        ++heap.attempts;
        if (heap.grantsLeft_ > 0) {
            --heap.grantsLeft_;
            return false;
        }
        if (heap.refusalsLeft_ == 0) return false;
        if (heap.refusalsLeft_ > 0) --heap.refusalsLeft_;
        return true;
    }

    int grantsLeft_;
    int refusalsLeft_;
    inline static ScriptedHeap* active_ = nullptr;
};

}  // namespace mv::test
