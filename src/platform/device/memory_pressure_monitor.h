#pragma once

#include <poll.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/files/file_descriptor.h"

namespace mv::platform {

// Where the system tells of memory running low, and how: the kernel's pressure-stall file for
// memory, armed with a trigger ("some" tasks stalled 150 ms within a window of 2 s; a process
// without privileges may only ask for windows of whole multiples of 2 s), which signals a stall
// as urgent data. A test names a file of its own and the poll event that stands for a stall.
struct MemoryPressureFile {
    std::filesystem::path path = "/proc/pressure/memory";
    std::string trigger = "some 150000 2000000";
    short stallEvent = POLLPRI;
};

// Watches the file on a thread of its own from its making to its end and calls `onStall` there
// for each stall the file signals; what the file then offers to read is read and dropped, so
// that a signal that stays up is taken once. Where the file cannot be opened or the trigger
// cannot be set, or no thread can be had, nothing is watched and nothing else happens.
class MemoryPressureMonitor {
public:
    explicit MemoryPressureMonitor(std::function<void()> onStall, MemoryPressureFile file = {});
    // Stops the thread and waits for it: `onStall` is not called once this returns.
    ~MemoryPressureMonitor();
    MemoryPressureMonitor(const MemoryPressureMonitor&) = delete;
    MemoryPressureMonitor& operator=(const MemoryPressureMonitor&) = delete;

    bool Watching() const { return thread_.joinable(); }

private:
    void Watch();

    std::function<void()> onStall_;
    short stallEvent_;
    FileDescriptor pressure_;
    // Written to end the thread.
    FileDescriptor stop_;
    std::thread thread_;
};

}  // namespace mv::platform
