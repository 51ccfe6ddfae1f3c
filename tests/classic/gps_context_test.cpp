#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "classic/gps/gps_context.h"
#include "classic/route/transit_list.h"
#include "classic_gps_fixture.h"
#include "core/map/support/alloc.h"
#include "support/manual_clock.h"

namespace mv {
namespace {

using classic::EdgeTransitRecord;
using classic::jGPSContext;
using classic::TransitList;

class ClassicGpsContext : public ::testing::Test {
protected:
    ClassicGpsContext() { clock.sleepMovesTime = true; }

    test::ManualClock clock;
    test::RecordingGpsContext context;
};

TEST_F(ClassicGpsContext, ConstructionDefaults) {
    EXPECT_EQ(context.fixQuality, -3.0f);
    EXPECT_EQ(context.quality, -3.0f);
    EXPECT_EQ(context.baudIndex, 3);
    EXPECT_EQ(context.fixCourse, kNoHeading);
    EXPECT_EQ(context.startCourse, kNoHeading);
    EXPECT_EQ(context.readPeriod, -500);
    EXPECT_EQ(context.orientSpeed, 1.3888888f);
    EXPECT_EQ(context.orientTurn, 0.2617994f);
    EXPECT_EQ(context.tolerance, 50.0f);
    EXPECT_EQ(context.silenceLimit, 15000u);
    EXPECT_TRUE(context.courseUp);
    EXPECT_EQ(context.warnAngle, 30);
    EXPECT_EQ(context.warnDistance, 50);
    EXPECT_FALSE(context.warnNewRoute);
    EXPECT_EQ(context.achievedSpeedSum, 8.333333333333334);
    EXPECT_EQ(context.classSpeedSum, 13.88888888888889);
    EXPECT_EQ(context.lengthSum, 1.0);
    EXPECT_FALSE(context.GetRouteStart(nullptr));
    EXPECT_FALSE(context.GetRouteFinish(nullptr));
    EXPECT_EQ(context.GetGpsState(), 0u);
}

TEST_F(ClassicGpsContext, LevelsTakeTheirRowOrTheDefault) {
    enum class Setter { kSpeed, kTurn, kTolerance };
    struct Case {
        Setter setter;
        i8 level;
        f32 value;
    };
    const Case cases[] = {
        {Setter::kSpeed, 0, 0.2777778f}, {Setter::kSpeed, 3, 5.5555553f},
        {Setter::kSpeed, 6, 13.888889f}, {Setter::kSpeed, -1, 1.3888888f},
        {Setter::kSpeed, 7, 1.3888888f}, {Setter::kTurn, 0, 0.017453292f},
        {Setter::kTurn, 4, 0.7853982f},  {Setter::kTurn, 5, 0.2617994f},
        {Setter::kTurn, -3, 0.2617994f}, {Setter::kTolerance, 0, 30.0f},
        {Setter::kTolerance, 6, 500.0f}, {Setter::kTolerance, 7, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.setter) << " " << int{c.level});
        switch (c.setter) {
            case Setter::kSpeed:
                context.SetOrientSpeedLevel(c.level);
                EXPECT_EQ(context.orientSpeed, c.value);
                EXPECT_EQ(context.orientSpeedLevel, c.level);
                break;
            case Setter::kTurn:
                context.SetOrientTurnLevel(c.level);
                EXPECT_EQ(context.orientTurn, c.value);
                EXPECT_EQ(context.orientTurnLevel, c.level);
                break;
            case Setter::kTolerance:
                context.SetToleranceLevel(c.level);
                EXPECT_EQ(context.tolerance, c.value);
                EXPECT_EQ(context.toleranceLevel, c.level);
                break;
        }
    }
}

TEST_F(ClassicGpsContext, RouteStartCourseAndUnsetPoints) {
    struct Case {
        f64 course;
        f64 stored;
    };
    for (const Case c : {Case{180.0, 180.0}, Case{180.5, -179.5}, Case{190.0, -170.0},
                         Case{-7200.0, -7200.0}, Case{-90.0, -90.0}}) {
        context.routeEdge = 5;
        context.aligned = true;
        context.SetRouteStart(0.8, 0.16, c.course);
        EXPECT_EQ(context.startCourse, c.stored) << c.course;
        EXPECT_EQ(context.routeEdge, 0);
        EXPECT_FALSE(context.aligned);
    }
    GeoPoint start;
    ASSERT_TRUE(context.GetRouteStart(&start));
    EXPECT_EQ(start.latitude, 0.8);
    EXPECT_TRUE(context.GetRouteStart(nullptr));
    // Exactly pi reads as unset, just below as set.
    context.SetRouteStart(3.141592653589793, 0.0, kNoHeading);
    EXPECT_FALSE(context.GetRouteStart(nullptr));
    EXPECT_EQ(context.SetRouteFinish(3.14159265358979, 0.0), 1);
    EXPECT_TRUE(context.GetRouteFinish(nullptr));
    context.ClearRoute();
    EXPECT_EQ(context.routeStart.latitude, 6.283185307179586);
    EXPECT_EQ(context.routeFinish.latitude, 6.283185307179586);
    EXPECT_FALSE(context.GetRouteFinish(nullptr));
}

TEST_F(ClassicGpsContext, FixStateByQuality) {
    struct Case {
        f32 quality;
        i32 state;
    };
    for (const Case c : {Case{0.0f, 0}, Case{1.5f, 0}, Case{-0.5f, 1}, Case{-1.0f, 1},
                         Case{-1.5f, 2}, Case{-3.0f, 2}}) {
        context.quality = c.quality;
        EXPECT_EQ(context.GetFixState(), c.state) << c.quality;
    }
}

TEST_F(ClassicGpsContext, VehiclePositionOnlyAfterAFixWhileRunning) {
    context.quality = 1.0f;
    EXPECT_FALSE(context.GetVehiclePosition(nullptr));
    context.running = true;
    EXPECT_FALSE(context.GetVehiclePosition(nullptr));
    context.positionState = 1;
    {
        const platform::LockGuard lock(context.PositionLock());
        context.position = {0.83, 0.166};
    }
    GeoPoint at;
    ASSERT_TRUE(context.GetVehiclePosition(&at));
    EXPECT_EQ(at.longitude, 0.166);
    context.quality = -1.0f;
    EXPECT_FALSE(context.GetVehiclePosition(&at));
    context.running = false;
}

TEST_F(ClassicGpsContext, ComPortIsKeptWhileOpen) {
    context.SetComPort(-4, 5, 0);
    EXPECT_EQ(context.comPort, 0);
    EXPECT_EQ(context.baudIndex, 5);
    EXPECT_EQ(context.readPeriod, -500);
    context.SetComPort(2, 3, -100);
    EXPECT_EQ(context.readPeriod, -100);
    ASSERT_EQ(context.OpenComPort(), 1);
    context.SetComPort(7, 1, 0);
    EXPECT_EQ(context.comPort, 2);
    EXPECT_EQ(context.GetGpsState(), 1u);
    EXPECT_EQ(context.CloseComPort(), 1);
    EXPECT_EQ(context.GetGpsState(), 0u);
}

TEST_F(ClassicGpsContext, TheTransitLockGivesUpAfter101Waits) {
    ASSERT_EQ(context.Lock(true), 1);
    clock.ForgetSleeps();
    EXPECT_EQ(context.Lock(true), 0);
    EXPECT_EQ(clock.Sleeps(), std::vector<u32>(101, 100));
    // The holder is still in; once it leaves, the lock is had at once.
    EXPECT_EQ(context.Lock(false), 1);
    clock.ForgetSleeps();
    EXPECT_EQ(context.Lock(true), 1);
    EXPECT_TRUE(clock.Sleeps().empty());
    context.Lock(false);
    // A jam report waits for the holder the same way, and is not kept.
    ASSERT_EQ(context.Lock(true), 1);
    EXPECT_EQ(context.AddJamReport({1, 0, 7, 0}), 0);
    context.Lock(false);
}

TEST_F(ClassicGpsContext, TheTransitLockLetsOneHolderInAtATime) {
    // Two threads: the busy flag is tested and set in one step, so their counts never mix.
    clock.sleepMovesTime = false;
    int inside = 0;
    int most = 0;
    const auto work = [&] {
        for (int i = 0; i < 500; ++i) {
            ASSERT_EQ(context.Lock(true), 1);
            most = std::max(most, ++inside);
            --inside;
            context.Lock(false);
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(most, 1);
}

TEST_F(ClassicGpsContext, JamReportsAndTransits) {
    EXPECT_EQ(context.OnEdgeTransit(0, 5, 0), 0);
    EXPECT_EQ(context.OnEdgeTransit(5, 5, 0), 0);
    EXPECT_EQ(context.AddJamReport({1000, 0, -9, 0}), 1);
    {
        const platform::LockGuard lock(context.TransitLock());
        ASSERT_EQ(context.transits.Count(), 2u);
        EXPECT_EQ(context.transits.Records()[0].edge, -9);
        EXPECT_EQ(context.transits.Records()[1].entered, 1000u);
    }
    // A list that cannot grow keeps what it holds and answers 0.
    SetHeapRefusal([](u32) { return true; });
    const i32 kept = context.AddJamReport({2000, 0, 4, 0});
    SetHeapRefusal(nullptr);
    SetOutOfMemory(false);
    EXPECT_EQ(kept, 0);
    const platform::LockGuard lock(context.TransitLock());
    EXPECT_EQ(context.transits.Count(), 2u);
}

TEST(ClassicTransitList, ClosedTransitsStopAtTheLimitWhileTheOpenOneMoves) {
    TransitList list(3);
    ASSERT_TRUE(list.Enter(1, 10));
    ASSERT_TRUE(list.Enter(2, 20));
    ASSERT_TRUE(list.Enter(3, 30));
    ASSERT_EQ(list.Count(), 3u);
    // Full: the open record moves on, the closed ones stay as they were.
    ASSERT_TRUE(list.Enter(4, 40));
    ASSERT_EQ(list.Count(), 3u);
    const auto records = list.Records();
    EXPECT_EQ(records[0].edge, 4);
    EXPECT_EQ(records[0].entered, 40u);
    EXPECT_EQ(records[0].left, 0u);
    EXPECT_EQ(records[1].edge, 2);
    EXPECT_EQ(records[1].left, 30u);
    EXPECT_EQ(records[2].edge, 1);
    EXPECT_EQ(records[2].left, 20u);
    EXPECT_FALSE(list.AppendReport({50, 0, 9, 0}, 50));
    EXPECT_EQ(list.Count(), 3u);
}

TEST(ClassicTransitList, AJamReportThatExactlyFillsTheListIsAppended) {
    struct Case {
        const char* name;
        i32 transits;
        std::size_t limit;
        bool appended;
        std::size_t count;
    };
    const Case cases[] = {
        {"the header and the report fill an empty list", 0, 2, true, 2},
        {"an empty list without room for both", 0, 1, false, 0},
        {"the report takes the last place after the transits", 2, 3, true, 3},
        {"a full list", 2, 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransitList list(c.limit);
        for (i32 edge = 1; edge <= c.transits; ++edge) {
            ASSERT_TRUE(list.Enter(edge, 10u * edge));
        }
        EXPECT_EQ(list.AppendReport({50, 0, 9, 0}, 50), c.appended);
        ASSERT_EQ(list.Count(), c.count);
        if (c.appended) {
            EXPECT_EQ(list.Records().back().edge, 9);
        }
    }
}

}  // namespace
}  // namespace mv
