#include "platform/ports/serial_port.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <thread>
#include <vector>

#include "platform/ports/scripted_serial_port.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

TEST(SerialPort, DeviceNames) {
    struct Case {
        const char* name;
        int number;
    };
    for (const Case c :
         {Case{"COM1:", 1}, Case{"COM9:", 9}, Case{"\\\\.\\COM10", 10}, Case{"\\\\.\\COM255", 255},
          Case{"COM0:", 0}, Case{"COM1", 0}, Case{"COM:", 0}, Case{"COM-1:", 0}, Case{"COMx:", 0},
          Case{"\\\\.\\COM", 0}, Case{"/dev/ttyS0", 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::SerialPortNumber(c.name), c.number);
    }
    const test::ScopedEnv unset("MARAVEL_COM4", std::nullopt);
    EXPECT_EQ(platform::SerialDevicePath(4), "/dev/ttyS3");
    const test::ScopedEnv set("MARAVEL_COM4", "/dev/rfcomm0");
    EXPECT_EQ(platform::SerialDevicePath(4), "/dev/rfcomm0");
}

TEST(SerialPort, OpeningAMissingDeviceGivesItsError) {
    const test::ScopedEnv missing("MARAVEL_COM7", "/nonexistent/tty");
    int error = 0;
    EXPECT_EQ(platform::OpenTermiosPort("COM7:", error), nullptr);
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(platform::OpenTermiosPort("LPT1:", error), nullptr);
}

TEST(ScriptedSerialPort, ChunksComeWhenTheirTickHasCome) {
    test::ManualClock clock;
    platform::ScriptedSerialPort port;
    const std::vector<u8> first{'a', 'b', 'c'};
    const std::vector<u8> second{'d', 'e'};
    port.AddChunk(0, first);
    port.AddChunk(200, second);
    std::vector<u8> buffer(8);
    EXPECT_EQ(port.Read(buffer), 3u);
    EXPECT_EQ(port.Read(buffer), 0u);
    clock.ticks = 200;
    port.SetReadLimit(1);
    EXPECT_EQ(port.Read(buffer), 1u);
    EXPECT_EQ(buffer[0], 'd');
    EXPECT_EQ(port.PendingBytes(), 1u);
    port.FailReads(EIO);
    EXPECT_EQ(port.Read(buffer), std::nullopt);
    EXPECT_EQ(port.LastError(), EIO);
}

// Each sleeper wakes at its own time: the one due first has woken, the other still sleeps, which
// it could not if a move of the clock woke every sleeper or one before its time.
TEST(ManualClock, SleepersWakeWhenTheClockIsMoved) {
    test::ManualClock clock;
    std::atomic<u32> laterWokeAt{0};
    std::thread sooner([] { platform::Sleep(999); });
    std::thread later([&] {
        platform::Sleep(1000);
        laterWokeAt = platform::TickCount();
    });
    clock.WaitUntil([&] { return clock.Sleepers() == 2; });
    clock.Advance(999);
    sooner.join();
    EXPECT_EQ(clock.Sleepers(), 1u);
    EXPECT_EQ(laterWokeAt, 0u);
    clock.Advance(1);
    later.join();
    EXPECT_EQ(laterWokeAt, 1000u);
}

}  // namespace
}  // namespace mv
