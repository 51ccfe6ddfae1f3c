#include "core/map/support/alloc.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdlib>
#include <limits>

#include "core/map/support/error_log.h"
#include "platform/device/memory_release.h"

namespace mv {
namespace {

// Set and read from every thread without a lock; nothing else is published through it.
std::atomic<bool> outOfMemory{false};
std::atomic<HeapRefusal> heapRefusal{nullptr};

bool Refused(u32 bytes) {
    const HeapRefusal refuse = heapRefusal.load(std::memory_order_acquire);
    return refuse != nullptr && refuse(bytes);
}

void ReportNoMemory(u64 bytes, std::string_view sourceFile, i32 line) {
    const int fileLength = static_cast<int>(std::min(sourceFile.size(), kMaxFormattedLogLine));
    ErrorLog("no %" PRIu64 " bytes in %.*s at %d", bytes, fileLength,
             sourceFile.empty() ? "" : sourceFile.data(), line);
    outOfMemory.store(true, std::memory_order_relaxed);
}

template <typename Attempt>
void* AllocateWithRetry(u32 bytes, std::string_view sourceFile, i32 line, Attempt attempt) {
    void* block = attempt();
    if (block != nullptr || bytes == 0) return block;
    if (platform::ShellReleaseMemory(bytes)) {
        block = attempt();
        if (block != nullptr) return block;
    }
    ReportNoMemory(bytes, sourceFile, line);
    return nullptr;
}

}  // namespace

// The one place that asks the C library for memory: everything else comes through here.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void* AllocTagged(u32 size, std::string_view sourceFile, i32 line) {
    return AllocateWithRetry(size, sourceFile, line,
                             [size] { return Refused(size) ? nullptr : std::malloc(size); });
}

void* CallocTagged(u32 count, u32 size, std::string_view sourceFile, i32 line) {
    const u64 total = u64{count} * size;
    if (total > std::numeric_limits<u32>::max()) {
        ReportNoMemory(total, sourceFile, line);
        return nullptr;
    }
    const auto bytes = static_cast<u32>(total);
    return AllocateWithRetry(bytes, sourceFile, line, [bytes, count, size] {
        return Refused(bytes) ? nullptr : std::calloc(count, size);
    });
}

void* ReallocTagged(void* block, u32 size, std::string_view sourceFile, i32 line) {
    // realloc's own answer to size 0 differs between C libraries; free is the same everywhere.
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    void* moved = Refused(size) ? nullptr : std::realloc(block, size);
    if (moved == nullptr) ReportNoMemory(size, sourceFile, line);
    return moved;
}

void FreeTagged(void* block, std::string_view, i32) {
    std::free(block);
}
// NOLINTEND(cppcoreguidelines-no-malloc)

bool IsOutOfMemory() {
    return outOfMemory.load(std::memory_order_relaxed);
}

void SetOutOfMemory(bool value) {
    outOfMemory.store(value, std::memory_order_relaxed);
}

void SetHeapRefusal(HeapRefusal refuse) {
    heapRefusal.store(refuse, std::memory_order_release);
}

}  // namespace mv
