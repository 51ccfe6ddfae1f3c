#include "platform/threads/one_instance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/time/manual_clock.h"
#include "support/temp_dir.h"

namespace mv::platform {
namespace {

// A name of the test's own, so that tests running side by side never meet.
std::string TestInstanceName(const char* what) {
    return "maravel test " + std::to_string(getpid()) + " " + what;
}

TEST(OneInstance, NamesFitAnAddressAndTellProgramsAndUsersApart) {
    const std::string longFolder(150, 'a');
    const struct {
        std::filesystem::path file;
        u32 user;
        std::string name;
    } cases[] = {
        {"/opt/maravel/maravel", 1000, "maravel 1000 /opt/maravel/maravel"},
        {"/opt/maravel/maravel", 0, "maravel 0 /opt/maravel/maravel"},
        {"/tmp/x/maravel", 1000, "maravel 1000 /tmp/x/maravel"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstanceName(c.file, c.user), c.name);

    const std::string longOne = InstanceName("/" + longFolder + "/1/maravel", 1000);
    const std::string longTwo = InstanceName("/" + longFolder + "/2/maravel", 1000);
    EXPECT_LE(longOne.size(), 107u);
    EXPECT_EQ(longOne.rfind("maravel 1000 #", 0), 0u) << longOne;
    EXPECT_NE(longOne, longTwo);
    EXPECT_EQ(longOne, InstanceName("/" + longFolder + "/1/maravel", 1000));
}

TEST(OneInstance, EachProgramFolderIsAnInstanceOfItsOwnAndARelativeFolderIsMadeAbsolute) {
    const test::TempDir one;
    const test::TempDir two;
    std::string first;
    std::string second;
    {
        const test::ScopedProgramHome home(one.path());
        first = ProgramInstanceName();
    }
    {
        const test::ScopedProgramHome home(two.path());
        second = ProgramInstanceName();
    }
    EXPECT_NE(first, second);
    EXPECT_NE(first.find(one.path().string()), std::string::npos) << first;

    const std::filesystem::path current = std::filesystem::current_path();
    std::filesystem::current_path(one.path());
    {
        const test::ScopedProgramHome home(std::filesystem::path("."));
        EXPECT_EQ(ProgramInstanceName(), first);
    }
    std::filesystem::current_path(current);
}

TEST(OneInstance, TheFirstStartHoldsTheNameAndAnswersOnlyOnceItsWindowShows) {
    ManualClock clock;
    clock.sleepMovesTime = true;
    const std::string name = TestInstanceName("shown");
    OneInstance first(name);
    ASSERT_EQ(first.Claim(), InstanceClaim::kFirst);

    // Not shown yet: every knock goes unanswered, 250 ms apart, and the start runs alone.
    OneInstance early(name);
    EXPECT_EQ(early.Claim(), InstanceClaim::kUnanswered);
    EXPECT_EQ(clock.Sleeps(), std::vector<u32>(kInstanceKnocks, kInstanceKnockPauseMs));

    std::atomic<int> raised{0};
    first.MainWindowShown([&] { ++raised; });
    clock.ForgetSleeps();
    OneInstance second(name);
    EXPECT_EQ(second.Claim(), InstanceClaim::kAnswered);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(clock.Sleeps().empty());

    // Closing: the first no longer raises what is gone.
    first.MainWindowClosed();
    OneInstance late(name);
    EXPECT_EQ(late.Claim(), InstanceClaim::kUnanswered);
    EXPECT_EQ(raised, 1);
}

TEST(OneInstance, AStartWaitingWhileTheFirstEndsTakesTheNameAtItsNextKnock) {
    ManualClock clock;
    const std::string name = TestInstanceName("ending");
    std::optional<OneInstance> first(std::in_place, name);
    ASSERT_EQ(first->Claim(), InstanceClaim::kFirst);
    OneInstance second(name);
    std::optional<InstanceClaim> claim;
    std::thread starting([&] { claim = second.Claim(); });
    clock.WaitUntil([&] { return clock.Sleepers() == 1; });
    first.reset();
    clock.Advance(kInstanceKnockPauseMs);
    starting.join();
    EXPECT_EQ(claim, InstanceClaim::kFirst);
    EXPECT_EQ(clock.Sleeps(), std::vector<u32>{kInstanceKnockPauseMs});
    // Now it is the one that holds the name.
    OneInstance third(name);
    clock.sleepMovesTime = true;
    EXPECT_EQ(third.Claim(), InstanceClaim::kUnanswered);
}

// The program starts others (the manual's browser) that may outlive it: they must not take the
// name along.
TEST(OneInstance, AProgramItStartsDoesNotKeepTheName) {
    ManualClock clock;
    clock.sleepMovesTime = true;
    const std::string name = TestInstanceName("child");
    std::optional<OneInstance> first(std::in_place, name);
    ASSERT_EQ(first->Claim(), InstanceClaim::kFirst);
    // Lives until its input closes, with every descriptor it was given.
    std::FILE* child = popen("cat > /dev/null", "w");
    ASSERT_NE(child, nullptr);
    first.reset();
    OneInstance next(name);
    EXPECT_EQ(next.Claim(), InstanceClaim::kFirst);
    EXPECT_TRUE(clock.Sleeps().empty());
    pclose(child);
}

}  // namespace
}  // namespace mv::platform
