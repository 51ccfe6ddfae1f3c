// The memory-pressure monitor on a pseudo-terminal standing for the kernel's pressure file: the
// trigger arrives on the master side, a byte written there is a stall, and closing the master
// hangs the file up. The kernel's own file is watched and let go where this machine has one.
#include "platform/device/memory_pressure_monitor.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/files/file_descriptor.h"
#include "support/temp_dir.h"

namespace mv::platform {
namespace {

constexpr std::chrono::milliseconds kPatience{10000};

// A raw pseudo-terminal whose slave stands for the pressure file.
class FakePressureFile {
public:
    FakePressureFile() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (!master_.IsOpen() || grantpt(master_.Get()) != 0 || unlockpt(master_.Get()) != 0)
            return;
        termios line{};
        tcgetattr(master_.Get(), &line);
        cfmakeraw(&line);
        tcsetattr(master_.Get(), TCSANOW, &line);
        slave_ = ptsname(master_.Get());
    }

    // What the monitor is told to watch: the slave, whose readable bytes are the stalls.
    MemoryPressureFile File() const { return {slave_, "some 150000 2000000", POLLIN}; }
    bool Ok() const { return !slave_.empty(); }

    // What the monitor wrote, as far as it came within the patience.
    std::string Written() {
        std::string written;
        pollfd readable{master_.Get(), POLLIN, 0};
        while (poll(&readable, 1, 100) == 1 && (readable.revents & POLLIN) != 0) {
            char buffer[64];
            const ssize_t got = read(master_.Get(), buffer, sizeof buffer);
            if (got <= 0) break;
            written.append(buffer, static_cast<std::size_t>(got));
        }
        return written;
    }
    void Stall() { ASSERT_EQ(write(master_.Get(), "!", 1), 1); }
    void HangUp() { master_.Reset(); }

private:
    FileDescriptor master_;
    std::string slave_;
};

// Counts the stalls the monitor's thread reports and lets the test wait for the next one.
class Stalls {
public:
    std::function<void()> Callback() {
        return [this] {
            const std::lock_guard lock(mutex_);
            ++count_;
            changed_.notify_all();
        };
    }
    bool WaitFor(int count, std::chrono::milliseconds patience = kPatience) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, patience, [&] { return count_ >= count; });
    }
    int Count() {
        const std::lock_guard lock(mutex_);
        return count_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

TEST(MemoryPressureMonitor, SetsTheTriggerReportsEachStallAndEndsWhenTheFileHangsUp) {
    FakePressureFile file;
    ASSERT_TRUE(file.Ok());
    Stalls stalls;
    {
        const MemoryPressureMonitor monitor(stalls.Callback(), file.File());
        ASSERT_TRUE(monitor.Watching());
        // With the zero that the kernel takes for the trigger's end.
        EXPECT_EQ(file.Written(), std::string("some 150000 2000000", 20));
        for (int stall = 1; stall <= 3; ++stall) {
            file.Stall();
            ASSERT_TRUE(stalls.WaitFor(stall));
        }
        file.HangUp();
        // A hung-up terminal stays readable: taken for stalls, it would report them on end.
        EXPECT_FALSE(stalls.WaitFor(4, std::chrono::milliseconds(200)));
    }
    EXPECT_EQ(stalls.Count(), 3);
}

TEST(MemoryPressureMonitor, NothingIsWatchedWhereTheFileOrItsTriggerFails) {
    const test::TempDir folder;
    const struct {
        const char* what;
        std::filesystem::path path;
    } cases[] = {
        {"no such file", folder.path() / "memory"},
        {"a folder", folder.path()},
        {"a file that refuses what is written", "/dev/full"},
    };
    for (const auto& c : cases) {
        Stalls stalls;
        const MemoryPressureMonitor monitor(stalls.Callback(), {c.path, "some 150000 2000000"});
        EXPECT_FALSE(monitor.Watching()) << c.what;
    }
}

TEST(MemoryPressureMonitor, TheKernelsFileIsWatchedAndLetGo) {
    if (!std::filesystem::exists("/proc/pressure/memory"))
        GTEST_SKIP() << "no pressure-stall information here";
    Stalls stalls;
    // Where the kernel refuses the trigger nothing runs; either way the monitor goes cleanly.
    const MemoryPressureMonitor monitor(stalls.Callback());
}

}  // namespace
}  // namespace mv::platform
