#include "platform/device/memory_pressure_monitor.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/int_types.h"

namespace mv::platform {
namespace {

// Reads what the file offers without waiting: a pressure file's averages, a test's bytes. The
// reads are bounded, so that a file that never runs dry cannot hold the thread.
void DropWhatIsReadable(int descriptor) {
    constexpr int kMostReads = 16;
    char buffer[256];
    for (int i = 0; i < kMostReads; ++i) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got > 0) continue;
        if (got < 0 && errno == EINTR) continue;
        return;
    }
}

}  // namespace

MemoryPressureMonitor::MemoryPressureMonitor(std::function<void()> onStall, MemoryPressureFile file)
    : onStall_(std::move(onStall)), stallEvent_(file.stallEvent) {
    pressure_ = FileDescriptor(open(file.path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (!pressure_.IsOpen()) return;
    // The kernel takes the trigger's last byte for its terminator, which the zero is.
    if (!WriteAllBytes(pressure_.Get(), file.trigger.c_str(), file.trigger.size() + 1)) return;
    stop_ = FileDescriptor(eventfd(0, EFD_CLOEXEC));
    if (!stop_.IsOpen()) return;
    try {
        thread_ = std::thread([this] { Watch(); });
    } catch (const std::system_error&) {
    }
}

MemoryPressureMonitor::~MemoryPressureMonitor() {
    if (!thread_.joinable()) return;
    // An event counter written once cannot refuse the write: the thread is told, and as it
    // waits on nothing else, it ends at once.
    const u64 one = 1;
    while (write(stop_.Get(), &one, sizeof one) < 0 && errno == EINTR) {
    }
    thread_.join();
}

void MemoryPressureMonitor::Watch() {
    while (true) {
        pollfd watched[2] = {{pressure_.Get(), stallEvent_, 0}, {stop_.Get(), POLLIN, 0}};
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (watched[1].revents != 0) return;
        // The trigger is gone (the kernel's stall accounting switched off) or the file closed.
        if ((watched[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
        if ((watched[0].revents & stallEvent_) == 0) continue;
        DropWhatIsReadable(pressure_.Get());
        onStall_();
    }
}

}  // namespace mv::platform
