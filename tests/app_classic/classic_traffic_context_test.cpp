// The older context as the traffic worker takes it: what an upload takes off the transit list,
// what it leaves there, and the transit lock that gives up; and the traffic settings it is read
// with.
#include "app/document/classic/classic_traffic_context.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/document/services/traffic_host_parts.h"
#include "app/settings/classic/classic_traffic_settings.h"
#include "app/settings/login_scrambling.h"
#include "app/settings/settings_table.h"
#include "classic/classic_gps_fixture.h"
#include "platform/locks/lock_guard.h"
#include "platform/settings/settings_store.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using ARIClient::TransitRecord;

class ClassicTrafficContextTest : public testing::Test {
protected:
    ClassicTrafficContextTest() { clock_.sleepMovesTime = true; }

    // Edges 5, -7 and 9 driven in turn, then a jam report on 9.
    void DriveThreeEdgesAndReportAJam() {
        const platform::LockGuard lock(context_.TransitLock());
        ASSERT_TRUE(context_.transits.Enter(5, 100));
        ASSERT_TRUE(context_.transits.Enter(-7, 130));
        ASSERT_TRUE(context_.transits.Enter(9, 170));
        ASSERT_TRUE(context_.transits.AppendReport({180, 0, 9, 0}, 180));
    }
    std::vector<i32> EdgesLeft() {
        const platform::LockGuard lock(context_.TransitLock());
        std::vector<i32> edges;
        for (const classic::EdgeTransitRecord& record : context_.transits.Records())
            edges.push_back(record.edge);
        return edges;
    }

    test::ManualClock clock_;
    test::RecordingGpsContext context_;
    classic::ClassicTrafficContext traffic_{context_};
};

TEST_F(ClassicTrafficContextTest, AnUploadTakesAllButTheEdgeDrivenNow) {
    EXPECT_FALSE(traffic_.HasEdgeTransits());
    DriveThreeEdgesAndReportAJam();
    EXPECT_TRUE(traffic_.HasEdgeTransits());
    const auto taken = traffic_.TakeEdgeTransits();
    ASSERT_TRUE(taken.has_value());
    const std::vector<TransitRecord> expected = {{-7, 130, 170}, {5, 100, 130}, {9, 180, 0}};
    EXPECT_EQ(*taken, expected);
    EXPECT_EQ(EdgesLeft(), std::vector<i32>{9});
    // What stays is the open record alone: nothing more to upload until the next edge.
    EXPECT_FALSE(traffic_.HasEdgeTransits());
    const auto again = traffic_.TakeEdgeTransits();
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->empty());
}

TEST_F(ClassicTrafficContextTest, ALockThatGivesUpTakesNothingAndLeavesTheList) {
    DriveThreeEdgesAndReportAJam();
    ASSERT_EQ(context_.Lock(true), 1);
    EXPECT_FALSE(traffic_.TakeEdgeTransits().has_value());
    context_.Lock(false);
    EXPECT_EQ(EdgesLeft(), (std::vector<i32>{9, -7, 5, 9}));
    // Once the holder has left, the records are there to take.
    const auto taken = traffic_.TakeEdgeTransits();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->size(), 3u);
}

// The connection's fields, to compare whole.
auto Fields(const ARIClient::ConnectionSettings& c) {
    return std::tuple(c.server, c.port, c.login, c.password, c.connectTimeoutSeconds, c.attempts,
                      c.attemptWaitSeconds, c.holdConnection);
}

TEST(ClassicTrafficSettings, ReadAsTheCurrentDocumentReadsThem) {
    test::TempDir folder;
    platform::SettingsStore store(folder.path() / "maravel.settings");
    test::RecordingGpsContext context;
    store.SetString(kSettingsSection, u"UpdLogin", EncodeLogin(u"ann", u"secret", kLoginKey));
    const auto Read = [&] {
        return TrafficConnectionOf(classic::ReadClassicTrafficSettings(store, context)).value();
    };
    const ARIClient::ConnectionSettings defaults{u"localhost", 1966, u"ann", u"secret",
                                                 60,           3,    1,      true};
    EXPECT_EQ(Fields(Read()), Fields(defaults));
    EXPECT_EQ(context.trafficPeriod, 0);

    store.SetInt(kSettingsSection, u"SendTrafficPeriod", 5);
    store.SetString(kSettingsSection, u"TrafficServer", u"127.0.0.1");
    store.SetInt(kSettingsSection, u"TrafficPort", 4000);
    store.SetInt(kSettingsSection, u"ConnectTimeout", 7);
    store.SetInt(kSettingsSection, u"ConnectAttemptNum", 2);
    store.SetInt(kSettingsSection, u"ConnectAttemptWait", 4);
    store.SetInt(kSettingsSection, u"HoldInternet", 0);
    const ARIClient::ConnectionSettings stored{u"127.0.0.1", 4000, u"ann", u"secret", 7, 2, 4,
                                               false};
    EXPECT_EQ(Fields(Read()), Fields(stored));
    EXPECT_EQ(context.trafficPeriod, 5);
}

TEST(ClassicTrafficSettings, NoLoginNoConnection) {
    test::TempDir folder;
    platform::SettingsStore store(folder.path() / "maravel.settings");
    test::RecordingGpsContext context;
    EXPECT_FALSE(TrafficConnectionOf(classic::ReadClassicTrafficSettings(store, context)));
}

}  // namespace
}  // namespace mv
