#include "platform/serial_port.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "platform/scripted_serial_port.h"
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

TEST(ManualClock, SleepersWakeWhenTheClockIsMoved) {
    test::ManualClock clock;
    std::atomic<bool> woke{false};
    std::thread sleeper([&] {
        platform::Sleep(1000);
        woke = true;
    });
    while (clock.SleepCount() == 0)
        std::this_thread::yield();
    clock.Advance(999);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(woke);
    clock.Advance(1);
    sleeper.join();
    EXPECT_TRUE(woke);
}

}  // namespace
}  // namespace mv
