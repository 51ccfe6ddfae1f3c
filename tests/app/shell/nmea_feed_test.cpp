#include "replay/nmea_feed.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/program_run.h"
#include "app/view/app_context.h"
#include "platform/device/power_notifications.h"
#include "replay/current_receiver.h"
#include "support/nmea_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

std::string Rmc(const std::string& time) {
    return test::WithChecksum("GPRMC," + time + ",A,4710.0000,N,00930.0000,E,20.0,90.0,010613,,") +
           "\r\n";
}

// A receiver as the program has it, on COM1, with its own clock and feed.
struct FedReceiver {
    explicit FedReceiver(const std::string& nmea) {
        const std::filesystem::path path = folder.path() / "drive.nmea";
        std::ofstream(path, std::ios::binary) << nmea;
        feed = tool::NmeaFeed::Open(path, clock, error);
        context.SetComPort(1, 3);
        if (feed)
            feed->Attach(std::make_unique<tool::CurrentReceiver>(context), [] { return true; });
    }
    ~FedReceiver() { context.GpsOff(0); }

    // The tick of the fix the receiver processed last; 0 before the first.
    u32 FixTick() { return context.ProcessedPosition().value_or(NavPosition{}).fixTick; }

    test::ScopedEnv com1{"MARAVEL_COM1", std::nullopt};
    test::TempDir folder;
    platform::HeadlessClock clock{platform::HeadlessTimeSettings{}};
    std::string error;
    std::unique_ptr<tool::NmeaFeed> feed;
    platform::PowerNotifications power;
    AppContext context{power};
    platform::Display display{platform::MakeHeadlessBackend(), {16, 16}};
};

TEST(NmeaFeed, AShortFileReachesTheReceiverOnCom1FromItsOpeningInLockstep) {
    std::string nmea;
    for (const char* time : {"080000", "080001", "080002", "080004"})
        nmea += Rmc(time);
    FedReceiver receiver(nmea);
    ASSERT_TRUE(receiver.feed) << receiver.error;
    platform::ScriptTime& time = receiver.feed->Time();
    std::string error;
    // Before the receiver opens the port the clock moves as the script says, and nothing comes.
    ASSERT_TRUE(time.Wait(receiver.display, 1250, error));
    EXPECT_EQ(platform::TickCount(), 1250u);
    // The GPS command opens the port on the script's thread; its settling moves the clock.
    ASSERT_TRUE(receiver.context.GpsOn());
    EXPECT_EQ(platform::TickCount(), 1350u);
    // With the receiver on, a wait moves whole steps only; the rest goes with the next wait.
    ASSERT_TRUE(time.Wait(receiver.display, 150, error)) << error;
    EXPECT_EQ(platform::TickCount(), 1450u);
    ASSERT_TRUE(time.Wait(receiver.display, 50, error)) << error;
    EXPECT_EQ(platform::TickCount(), 1550u);
    std::vector<u32> fixes;
    while (platform::TickCount() < 6000) {
        ASSERT_TRUE(time.Wait(receiver.display, 100, error)) << error;
        const u32 tick = receiver.FixTick();
        if (tick != 0 && (fixes.empty() || fixes.back() != tick)) fixes.push_back(tick);
    }
    // The first epoch went out as the port had opened, each epoch read at the next poll.
    EXPECT_EQ(fixes, (std::vector<u32>{1450, 2450, 3450, 5450}));
    EXPECT_EQ(receiver.context.nmeaCounts.accepted, 4u);
}

// A variable that names no readable file is a bad variable, as a wrong screen size is.
TEST(NmeaFeed, AnUnreadableFileEndsEitherProgramWithOneLine) {
    test::TempDir folder;
    for (const auto& [name, program] : {std::pair{"maravel", MARAVEL_PROGRAM},
                                        std::pair{"maravel-classic", MARAVEL_CLASSIC_PROGRAM}}) {
        for (const std::string& nmea :
             {(folder.path() / "missing.nmea").string(), folder.path().string()}) {
            const test::ProgramHomeLinks home;
            const test::ToolRun run =
                test::RunCommand(home.Variable() + " MARAVEL_VIDEO=headless MARAVEL_NMEA='" + nmea +
                                 "' '" + program + "' 2>&1 >/dev/null </dev/null");
            EXPECT_EQ(run.status, 2) << name << " " << nmea;
            EXPECT_EQ(run.out, std::string(name) + ": cannot read the NMEA file " + nmea + "\n");
        }
    }
}

}  // namespace
}  // namespace mv
