// The receiver link and the NMEA reader on a real pseudo-terminal, as a serial receiver would be
// reached. The kernel's terminal definitions are used to read the line back through the master.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/gps/test_gps_context.h"
#include "support/error_log_capture.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/wait_until_done.h"

namespace mv {
namespace {

// A pseudo-terminal pair: the test writes into the master what a receiver would send.
class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
            slavePath_ = ptsname(master_);
            // Held open by the test, so that the count of waiting bytes can be asked.
            slave_ = open(slavePath_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        }
    }
    ~PseudoTerminal() {
        CloseMaster();
        if (slave_ >= 0) close(slave_);
    }

    bool ok() const { return master_ >= 0 && slave_ >= 0; }
    const std::string& slavePath() const { return slavePath_; }

    termios2 Line() const {
        termios2 line{};
        ioctl(master_, TCGETS2, &line);
        return line;
    }

    // Writes `bytes` in random pieces and waits until the slave side holds all of them.
    void Send(std::span<const u8> bytes, std::mt19937& random) {
        int waiting = 0;
        ioctl(slave_, FIONREAD, &waiting);
        std::size_t at = 0;
        while (at < bytes.size()) {
            const std::size_t piece = std::min<std::size_t>(bytes.size() - at, 1 + random() % 16);
            ASSERT_EQ(write(master_, bytes.data() + at, piece), static_cast<ssize_t>(piece));
            at += piece;
        }
        const int expected = waiting + static_cast<int>(bytes.size());
        test::WaitUntilDone([&] {
            ioctl(slave_, FIONREAD, &waiting);
            return waiting >= expected;
        });
        ASSERT_EQ(waiting, expected);
    }

    void CloseMaster() {
        if (master_ >= 0) close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

class OnPty : public ::testing::Test {
protected:
    OnPty() {
        clock.sleepMovesTime = true;
        context.openPort = [this](std::string_view name, int& error) {
            ++opens;
            return platform::OpenTermiosPort(name, error);
        };
        context.comPort = 3;
    }

    PseudoTerminal pty;
    test::ScopedEnv port{"MARAVEL_COM3", pty.slavePath()};
    test::ErrorLogCapture log;
    test::ManualClock clock;
    test::TestGpsContext context;
    int opens = 0;
};

TEST_F(OnPty, TheBaudTableIsSetOnTheLine) {
    ASSERT_TRUE(pty.ok());
    const termios2 before = pty.Line();
    context.baudIndex = 0;
    ASSERT_TRUE(context.OpenComPort());
    const termios2 untouched = pty.Line();
    EXPECT_EQ(untouched.c_cflag, before.c_cflag);
    EXPECT_EQ(untouched.c_lflag, before.c_lflag);
    EXPECT_EQ(untouched.c_ospeed, before.c_ospeed);
    EXPECT_EQ(untouched.c_cc[VMIN], before.c_cc[VMIN]);
    context.CloseComPort();

    for (const auto& [index, baud] : {std::pair<i8, u32>{5, 14400}, {9, 9}, {8, 115200}}) {
        SCOPED_TRACE(static_cast<int>(index));
        context.baudIndex = index;
        ASSERT_TRUE(context.OpenComPort());
        const termios2 line = pty.Line();
        EXPECT_EQ(line.c_ospeed, baud);
        EXPECT_EQ(line.c_ispeed, baud);
        EXPECT_EQ(line.c_cflag & CBAUD, static_cast<tcflag_t>(BOTHER));
        EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
        EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u);
        EXPECT_EQ(line.c_iflag & (IXON | IXOFF | ICRNL), 0u);
        EXPECT_EQ(line.c_cc[VMIN], 0);
        EXPECT_EQ(line.c_cc[VTIME], 0);
        context.CloseComPort();
    }
    EXPECT_TRUE(log.Contents().empty());
}

TEST_F(OnPty, AFailedOpenIsRetriedOnlyWhenThisProgramSwitchedTheRadioOn) {
    ASSERT_TRUE(pty.ok());
    test::TempDir dir;
    const std::filesystem::path link = dir.path() / "rfcomm0";
    const test::ScopedEnv missing("MARAVEL_COM3", link.string());
    context.baudIndex = 0;
    EXPECT_FALSE(context.OpenComPort());
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(clock.Sleeps().empty());

    // The device appears while the program waits for the radio.
    context.radioSwitchedOn = true;
    context.openPort = [&](std::string_view name, int& error) {
        if (++opens == 3) std::filesystem::create_symlink(pty.slavePath(), link);
        return platform::OpenTermiosPort(name, error);
    };
    EXPECT_TRUE(context.OpenComPort());
    EXPECT_EQ(opens, 3);
    EXPECT_EQ(clock.Sleeps(), std::vector<u32>{500});
}

TEST_F(OnPty, DevNullHasNoLineState) {
    const test::ScopedEnv null("MARAVEL_COM2", "/dev/null");
    context.comPort = 2;
    EXPECT_FALSE(context.OpenComPort());
    EXPECT_FALSE(context.IsComPortOpen());
    EXPECT_EQ(opens, 5);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"14:05 03.11.2007 -- cannot get COM2 state: 25"});
}

std::vector<u8> ReadLog(const std::string& name) {
    std::ifstream file(std::string(MARAVEL_NMEA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Replayed(const std::vector<u8>& bytes) {
    std::vector<std::string> lines;
    tool::ReplayNmea(bytes, {}, [&](const std::string& line) { lines.push_back(line); });
    return lines;
}

TEST(OnPtyReplay, RandomWritesGiveTheFixesOfTheReplayAndSilenceFollowsTheHangUp) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    const std::vector<u8> bytes = ReadLog("bu353s4.log");
    ASSERT_FALSE(bytes.empty());
    std::vector<std::string> expected = Replayed(bytes);
    expected.pop_back();  // the counts

    const test::ScopedEnv port("MARAVEL_COM3", pty.slavePath());
    test::ManualClock clock;
    test::TestGpsContext context;
    context.openPort = platform::OpenTermiosPort;
    context.comPort = 3;
    context.baudIndex = 3;
    clock.sleepMovesTime = true;
    ASSERT_TRUE(context.OpenComPort());
    context.navigation.receiverRunning = true;
    clock.sleepMovesTime = false;
    clock.ticks = 0;

    // The same bytes each poll as the replay's line of 4800 baud, written in random pieces.
    std::mt19937 random(17);
    std::vector<std::string> lines;
    std::size_t delivered = 0;
    for (u64 poll = 1; delivered < bytes.size(); ++poll) {
        const std::size_t until = std::min<std::size_t>(poll * 100 * 4800 / 10000, bytes.size());
        pty.Send(std::span(bytes).subspan(delivered, until - delivered), random);
        delivered = until;
        clock.Advance(100);
        context.ReadGpsData();
        if (context.TakeFix())
            lines.push_back(tool::FormatFixLine(context.navigation.fix.Read(),
                                                context.ProcessedPosition()->fixTick));
    }
    EXPECT_EQ(lines, expected);
    ASSERT_TRUE(context.navigation.fixSeen);

    // The receiver goes away: no signal 15 s after the last fix, the time-out 15 s later.
    pty.CloseMaster();
    const u32 lastFix = context.ProcessedPosition()->fixTick;
    while (context.navigation.fix.Read().quality != -1.5 && clock.ticks - lastFix < 60000) {
        clock.Advance(100);
        context.ReadGpsData();
    }
    context.TakeFix();
    EXPECT_EQ(clock.ticks - lastFix, 15100u);
    EXPECT_TRUE(context.timeoutTicks.empty());
    const u32 noSignal = clock.ticks;
    while (context.timeoutTicks.empty() && clock.ticks - noSignal < 60000) {
        clock.Advance(100);
        context.ReadGpsData();
    }
    EXPECT_EQ(context.timeoutTicks, std::vector<u32>{noSignal + 15100});
}

}  // namespace
}  // namespace mv
