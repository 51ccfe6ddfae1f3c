#include "net/traffic_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

#include "platform/threads/thread.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

// A context whose period the test sets and which counts the network lock's use.
class CountingContext final : public ARIClient::TrafficContext {
public:
    u16 GetSendTrafficPeriod() const override { return period; }
    bool SetNetworkBusy(bool busy) override {
        (busy ? taken : released) += 1;
        return true;
    }
    std::optional<std::vector<ARIClient::TransitRecord>> TakeEdgeTransits() override {
        return std::vector<ARIClient::TransitRecord>{};
    }
    void KeepJamReports(const std::vector<ARIClient::TransitRecord>&) override {}

    std::atomic<u16> period = 0;
    std::atomic<int> taken = 0;
    std::atomic<int> released = 0;
};

class TestWorker final : public ARIClient::CWorker {
public:
    explicit TestWorker(CountingContext& context) : context_(context) {}
    ~TestWorker() override { Stop(); }

    bool GetConnectionSettings(ARIClient::ConnectionSettings&) override { return false; }
    bool GetMapInfo(ARIClient::MapInfo&) override { return false; }
    ARIClient::TrafficContext* GetContext() override { return &context_; }

private:
    CountingContext& context_;
};

class TrafficWorker : public testing::Test {
protected:
    // Moves nothing: waits until the worker has run `count` exchanges.
    void WaitForExchanges(u32 count) {
        ASSERT_TRUE(clock.WaitUntil([&] { return worker.ExchangeCount() >= count; }, 10s));
        EXPECT_EQ(worker.ExchangeCount(), count);
    }

    // The exchanges log their refusals beside the program.
    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::ManualClock clock;
    CountingContext context;
    TestWorker worker{context};
};

TEST_F(TrafficWorker, AWakeRunsOneExchangeUnderTheNetworkLock) {
    ASSERT_TRUE(worker.Start());
    EXPECT_TRUE(worker.IsIdle());
    worker.Wake();
    WaitForExchanges(1);
    EXPECT_TRUE(worker.Stop());
    EXPECT_EQ(worker.ExchangeCount(), 1u);
    // A stop that finds the worker waiting again wakes it once more, and that turn takes the lock
    // before it sees the stop flag; a stop that comes before it waits again does not. Either
    // way every take was given back.
    EXPECT_GE(context.taken, 1);
    EXPECT_LE(context.taken, 2);
    EXPECT_EQ(context.released, context.taken.load());
    EXPECT_TRUE(worker.IsIdle());
}

// The period counts from the start, and a wake in between does not move it.
TEST_F(TrafficWorker, ThePeriodWakesItEverySendTrafficPeriodMinutes) {
    context.period = 1;
    ASSERT_TRUE(worker.Start());
    clock.Advance(60000);
    WaitForExchanges(1);
    clock.Advance(59999);
    worker.Wake();
    WaitForExchanges(2);
    clock.Advance(1);
    WaitForExchanges(3);
    worker.Stop();
    EXPECT_EQ(worker.ExchangeCount(), 3u);
}

TEST_F(TrafficWorker, APeriodOfZeroUploadsOnlyWhenWoken) {
    ASSERT_TRUE(worker.Start());
    clock.Advance(3600000);
    worker.Wake();
    WaitForExchanges(1);
    worker.Stop();
    EXPECT_EQ(worker.ExchangeCount(), 1u);
}

TEST_F(TrafficWorker, ARestartedTimerTakesTheNewPeriodFromNow) {
    ASSERT_TRUE(worker.Start());
    clock.Advance(30000);
    context.period = 2;
    worker.RestartTimer();
    clock.Advance(119999);
    worker.Wake();
    WaitForExchanges(1);
    clock.Advance(1);
    WaitForExchanges(2);
    context.period = 0;
    worker.RestartTimer();
    clock.Advance(3600000);
    worker.Stop();
    EXPECT_EQ(worker.ExchangeCount(), 2u);
}

// After a stop nothing wakes it; a new start brings it back.
TEST_F(TrafficWorker, AStoppedWorkerIgnoresWakesUntilStartedAgain) {
    ASSERT_TRUE(worker.Start());
    EXPECT_TRUE(worker.Stop());
    EXPECT_TRUE(worker.Stop());
    worker.Wake();
    ASSERT_TRUE(worker.Start());
    worker.Wake();
    WaitForExchanges(1);
}

TEST_F(TrafficWorker, AThreadTheSystemRefusesIsAFailedStart) {
    platform::FailThreadStart(0);
    EXPECT_FALSE(worker.Start());
    worker.Wake();
    EXPECT_TRUE(worker.Stop());
    ASSERT_TRUE(worker.Start());
    worker.Wake();
    WaitForExchanges(1);
}

}  // namespace
}  // namespace mv
