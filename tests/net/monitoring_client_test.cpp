#include "net/monitoring_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "net/monitoring_store.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/threads/thread.h"
#include "platform/threads/thread_timers.h"
#include "support/file_contents.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

// No login: every update ends at once with outcome 10, which the host counts.
class CountingHost final : public MonitoringHost {
public:
    void GetServiceLogin(std::u16string& login, std::u16string& password, bool& hold) override {
        login.clear();
        password.clear();
        hold = true;
    }
    bool SetNetworkBusy(bool busy) override {
        if (busy) ++busyTaken;
        return true;
    }
    void OnExchange(const char* exchange, i32 outcome) override {
        EXPECT_STREQ(exchange, "tracks");
        EXPECT_EQ(outcome, 10);
        ++updates;
    }
    void OnState(const char* state) override {
        const platform::LockGuard guard(mutex);
        states.push_back(state);
    }
    std::vector<std::string> States() {
        const platform::LockGuard guard(mutex);
        return states;
    }

    std::atomic<int> updates = 0;
    std::atomic<int> busyTaken = 0;
    platform::Mutex mutex;
    std::vector<std::string> states GUARDED_BY(mutex);
};

class MonitoringWorker : public testing::Test {
protected:
    void Load(u32 intervalSeconds, bool enabled) {
        MonitoringSettings settings;
        settings.intervalSeconds = intervalSeconds;
        settings.enabled = enabled;
        client.LoadSettings(host, settings, folder.path() / "maravel.mon");
    }
    void WaitForUpdates(int count) {
        ASSERT_TRUE(clock.WaitUntil(
            [&] { return host.updates >= count && platform::ThreadTimersResting(); }, 10s));
        EXPECT_EQ(host.updates, count);
    }

    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::ManualClock clock;
    CountingHost host;
    MonitoringClient client;
};

TEST_F(MonitoringWorker, AnIntervalUpdatesAtOnceAndThenEveryIntervalUnderTheNetworkLock) {
    Load(60, true);
    EXPECT_TRUE(client.Running());
    WaitForUpdates(1);
    clock.Advance(59999);
    WaitForUpdates(1);
    clock.Advance(1);
    WaitForUpdates(2);
    EXPECT_EQ(host.busyTaken, 2);
    client.Stop(true);
    EXPECT_FALSE(client.Running());
    clock.Advance(60000);
    WaitForUpdates(2);
    EXPECT_EQ(host.States(), (std::vector<std::string>{"running", "stopping", "stopped"}));
}

TEST_F(MonitoringWorker, WithoutAnIntervalItWaitsUntilWoken) {
    Load(0, true);
    EXPECT_TRUE(client.Running());
    clock.Advance(3600000);
    WaitForUpdates(0);
    EXPECT_TRUE(client.Start(true));
    WaitForUpdates(1);
}

TEST_F(MonitoringWorker, NotEnabledItDoesNotStart) {
    Load(60, false);
    EXPECT_FALSE(client.Running());
    clock.Advance(60000);
    WaitForUpdates(0);
    EXPECT_FALSE(client.SaveSettings().enabled);
}

// A start right after a stop that did not wait keeps one worker running, whether it had already
// left its loop or not: woken, it updates (once more when it had not yet taken the stop's wake).
TEST_F(MonitoringWorker, AStartRightAfterAStopWithoutWaitingKeepsItRunning) {
    Load(0, true);
    for (int round = 0; round < 20; ++round) {
        client.Stop(false);
        EXPECT_FALSE(client.Running());
        ASSERT_TRUE(client.Start(false));
        EXPECT_TRUE(client.Running());
        const int before = host.updates;
        ASSERT_TRUE(client.Start(true));
        ASSERT_TRUE(clock.WaitUntil([&] { return host.updates > before; }, 10s)) << round;
    }
    EXPECT_TRUE(client.SaveSettings().enabled);
    EXPECT_FALSE(client.Running());
}

TEST_F(MonitoringWorker, AThreadTheSystemRefusesIsAFailedStart) {
    Load(60, false);
    platform::FailThreadStart(0);
    EXPECT_FALSE(client.Start(true));
    EXPECT_FALSE(client.Running());
    clock.Advance(60000);
    WaitForUpdates(0);
    ASSERT_TRUE(client.Start(false));
    WaitForUpdates(1);
}

TEST_F(MonitoringWorker, SavingKeepsTheStoreForTheNextLoad) {
    Load(0, false);
    {
        const platform::LockGuard guard(client.StoreLock());
        client.Store().resize(2);
        client.Store()[1].id = 5;
        client.Store()[1].shown = true;
    }
    client.SaveSettings();
    MonitoringClient next;
    next.LoadSettings(host, {}, folder.path() / "maravel.mon");
    const platform::LockGuard guard(next.StoreLock());
    ASSERT_EQ(next.Store().size(), 2u);
    EXPECT_EQ(next.Store()[1].id, 5u);
    EXPECT_TRUE(next.Store()[1].shown);
}

// A store the start did not read whole is the user's still: it is set aside before the close
// writes the store, and left where it is when it cannot be.
TEST_F(MonitoringWorker, AStoreNotReadWholeIsSetAsideAndNeverOverwritten) {
    const auto store = folder.path() / "maravel.mon";
    const auto aside = folder.path() / "maravel.mon.unread";
    const std::string tooLarge((std::size_t{16} << 20) + 1, '\x01');
    const std::string cut("\x02\0\0\0\x05\0\0\0", 8);
    const struct {
        const char* name;
        std::string bytes;
        bool asideBlocked;
    } cases[] = {{"larger than a store", tooLarge, false},
                 {"cut short", cut, false},
                 {"nowhere to set aside", cut, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(aside);
        std::filesystem::remove(folder.path() / "net_tests.errors.txt");
        test::WriteFile(store, c.bytes);
        if (c.asideBlocked) {
            std::filesystem::create_directory(aside);
            test::WriteFile(aside / "kept", "");
        }
        client.LoadSettings(host, {}, store);
        client.SaveSettings();
        const std::string errors = test::ReadFile(folder.path() / "net_tests.errors.txt");
        if (c.asideBlocked) {
            EXPECT_EQ(test::ReadFile(store), c.bytes);
            EXPECT_NE(errors.find("not set aside"), std::string::npos) << errors;
        } else {
            EXPECT_EQ(test::ReadFile(aside), c.bytes);
            EXPECT_NE(errors.find("kept as " + aside.string()), std::string::npos) << errors;
            // The tracks read whole before the damage are written anew.
            std::vector<MonitoringStoredTrack> tracks;
            EXPECT_EQ(LoadMonitoringStore(store, tracks), MonitoringStoreLoad::kWhole);
        }
    }
}

}  // namespace
}  // namespace mv
