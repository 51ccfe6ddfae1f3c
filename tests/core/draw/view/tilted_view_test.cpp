#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/angle_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kInf;
using test::kIntMax;
using test::kIntMin;
using test::kNaN;

PerspectiveTransform SetUp240x320(f64 tilt = 80.0) {
    PerspectiveTransform transform;
    EXPECT_TRUE(transform.SetTilt(tilt));
    EXPECT_TRUE(transform.Setup(240, 320));
    return transform;
}

void ExpectSameFields(const PerspectiveFields& a, const PerspectiveFields& b) {
    EXPECT_EQ(a.centreX, b.centreX);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.eyeDistance, b.eyeDistance);
    EXPECT_EQ(a.eyeDistanceSin, b.eyeDistanceSin);
    EXPECT_EQ(a.cosAngle, b.cosAngle);
    EXPECT_EQ(a.magnification, b.magnification);
    EXPECT_EQ(a.tilt, b.tilt);
    EXPECT_EQ(a.fieldOfView, b.fieldOfView);
    EXPECT_EQ(a.horizonMargin, b.horizonMargin);
}

// The window y that flat points infinitely far up approach.
f64 HorizonOf(const PerspectiveTransform& transform) {
    f64 x = 0.0;
    f64 y = 0.0;
    EXPECT_TRUE(transform.Project(120.0, -1e12, x, y));
    return y;
}

TEST(PerspectiveTransform, ValuesBeforeTheFirstSetup) {
    const PerspectiveFields f = PerspectiveTransform().Fields();
    struct Case {
        const char* field;
        f64 value;
        f64 expected;
    };
    for (const Case& c :
         {Case{"centre x", f.centreX, 0.0}, Case{"height", f.height, 0.0},
          Case{"eye distance", f.eyeDistance, 0.0}, Case{"D sin a", f.eyeDistanceSin, 0.0},
          Case{"cos a", f.cosAngle, 0.0}, Case{"magnification", f.magnification, 10.0},
          Case{"tilt", f.tilt, 80.0}, Case{"field of view", f.fieldOfView, 89.0},
          Case{"horizon margin", f.horizonMargin, 0.0}}) {
        EXPECT_EQ(c.value, c.expected) << c.field;
    }
}

TEST(PerspectiveTransform, SetTiltAcceptsOnly78To88) {
    struct Case {
        f64 degrees;
        bool accepted;
    };
    for (const Case& c :
         {Case{77.9, false}, Case{78.0, true}, Case{83.5, true}, Case{88.0, true},
          Case{88.1, false}, Case{-80.0, false}, Case{kNaN, false}, Case{kInf, false}}) {
        PerspectiveTransform transform;
        ASSERT_TRUE(transform.SetTilt(85.0));
        EXPECT_EQ(transform.SetTilt(c.degrees), c.accepted) << c.degrees;
        EXPECT_EQ(transform.GetTilt(), c.accepted ? c.degrees : 85.0) << c.degrees;
    }
}

TEST(PerspectiveTransform, SetupOf240x320) {
    const PerspectiveFields f = SetUp240x320().Fields();
    EXPECT_EQ(f.centreX, 120.0);
    EXPECT_EQ(f.height, 320.0);
    EXPECT_NEAR(f.eyeDistance, 3.4910, 5e-5);
    EXPECT_NEAR(f.eyeDistanceSin, 3.4736, 5e-5);
    EXPECT_NEAR(f.cosAngle, 0.09990, 5e-6);
    EXPECT_NEAR(std::acos(f.cosAngle) / kShortPiRadiansPerDegree, 84.2667, 5e-5);
    EXPECT_EQ(f.horizonMargin, 5.0);
    // Set-up never touches these.
    EXPECT_EQ(f.magnification, 10.0);
    EXPECT_EQ(f.tilt, 80.0);
    EXPECT_EQ(f.fieldOfView, 89.0);
}

TEST(PerspectiveTransform, ViewAngleIsCappedAt89Degrees) {
    // 88 + 3.2 x 320 / 240 would be 92.27.
    const PerspectiveFields f = SetUp240x320(88.0).Fields();
    EXPECT_NEAR(std::acos(f.cosAngle) / kShortPiRadiansPerDegree, 89.0, 1e-9);
}

TEST(PerspectiveTransform, SetupRefusesFramesWithoutAreaAndKeepsThePreviousOne) {
    struct Case {
        i32 width;
        i32 height;
    };
    const Case refused[] = {{0, 320},      {240, 0},           {0, 0},
                            {-240, 320},   {240, -320},        {kIntMin, 5},
                            {65536, 1000}, {kIntMax, kIntMax}, {46341, 46341}};
    for (const Case& c : refused) {
        PerspectiveTransform fresh;
        EXPECT_FALSE(fresh.Setup(c.width, c.height)) << c.width << "x" << c.height;
        ExpectSameFields(fresh.Fields(), PerspectiveTransform().Fields());

        PerspectiveTransform used = SetUp240x320();
        const PerspectiveFields before = used.Fields();
        EXPECT_FALSE(used.Setup(c.width, c.height)) << c.width << "x" << c.height;
        ExpectSameFields(used.Fields(), before);
    }
    // The largest frame whose diagonal fits 32 bits is still taken.
    PerspectiveTransform large;
    EXPECT_TRUE(large.Setup(46340, 46340));
    EXPECT_TRUE(std::isfinite(large.Fields().eyeDistance));
}

TEST(PerspectiveTransform, NothingProjectsBeforeTheFirstSetup) {
    const PerspectiveTransform transform;
    f64 x = 7.0;
    f64 y = 0.0;
    EXPECT_FALSE(transform.Project(10.0, 10.0, x, y));
    EXPECT_EQ(y, kBeyondHorizonY);
    EXPECT_FALSE(transform.Unproject(10.0, 10.0, x, y));
    EXPECT_EQ(y, kAboveHorizonY);
    EXPECT_EQ(x, 7.0);
    EXPECT_FALSE(transform.ClipBelowHorizon({0, 0, 239, 319}));
}

TEST(PerspectiveTransform, Project) {
    struct Case {
        f64 tilt;
        f64 x, y;
        f64 projectedX, projectedY;
    };
    const Case cases[] = {
        {80.0, 120.0, 320.0, 120.0, 320.0},  // the bottom centre is the fixed point
        {80.0, 0.0, 320.0, -1080.0, 320.0},  // the bottom line is stretched 10 times
        {80.0, 120.0, 0.0, 120.0, 6.525155},  {80.0, 120.0, -1000.0, 120.0, -18.740079},
        {80.0, 0.0, 0.0, 1.855931, 6.525155}, {80.0, 100.0, 100.0, 92.585840, 19.952733},
        {78.0, 120.0, 0.0, 120.0, 82.204123}, {88.0, 120.0, 0.0, 120.0, -910.697127},
    };
    for (const Case& c : cases) {
        const PerspectiveTransform transform = SetUp240x320(c.tilt);
        f64 x = 0.0;
        f64 y = 0.0;
        EXPECT_TRUE(transform.Project(c.x, c.y, x, y)) << c.x << "," << c.y;
        EXPECT_NEAR(x, c.projectedX, 1e-5) << c.tilt << ": " << c.x << "," << c.y;
        EXPECT_NEAR(y, c.projectedY, 1e-5) << c.tilt << ": " << c.x << "," << c.y;
    }
}

TEST(PerspectiveTransform, HorizonDependsOnTheTilt) {
    struct Case {
        f64 tilt;
        f64 horizon;
    };
    for (const Case& c : {Case{80.0, -27.708}, Case{78.0, 62.925}, Case{88.0, -1680.0}}) {
        EXPECT_NEAR(HorizonOf(SetUp240x320(c.tilt)), c.horizon, 1e-3) << c.tilt;
    }
}

TEST(PerspectiveTransform, FailedProjectionsLeaveSentinels) {
    const PerspectiveTransform transform = SetUp240x320();
    struct Case {
        const char* what;
        f64 x, y;
    };
    // Flat points farther than 34.85 below the bottom lie behind the eye.
    const Case cases[] = {{"just behind the eye", 120.0, 354.85},
                          {"far behind the eye", 120.0, 10000.0},
                          {"NaN x", kNaN, 100.0},
                          {"NaN y", 100.0, kNaN},
                          {"infinite x", kInf, 100.0},
                          {"infinitely far up", 100.0, -kInf}};
    for (const Case& c : cases) {
        f64 x = 42.0;
        f64 y = 0.0;
        EXPECT_FALSE(transform.Project(c.x, c.y, x, y)) << c.what;
        EXPECT_EQ(y, kBeyondHorizonY) << c.what;
        EXPECT_EQ(x, 42.0) << c.what;
    }
    f64 x = 0.0;
    f64 y = 0.0;
    EXPECT_TRUE(transform.Project(120.0, 354.84, x, y));

    // Window points at or above the horizon (-27.708) have no flat point.
    for (const Case& c :
         {Case{"above the horizon", 120.0, -30.0}, Case{"on the horizon", 120.0, -27.708},
          Case{"NaN", kNaN, 0.0}, Case{"infinite", 0.0, kInf}}) {
        x = 42.0;
        EXPECT_FALSE(transform.Unproject(c.x, c.y, x, y)) << c.what;
        EXPECT_EQ(y, kAboveHorizonY) << c.what;
        EXPECT_EQ(x, 42.0) << c.what;
    }
}

TEST(PerspectiveTransform, Unproject) {
    const PerspectiveTransform transform = SetUp240x320();
    struct Case {
        f64 x, y;
        f64 flatX, flatY;
    };
    for (const Case& c : {Case{120.0, 320.0, 120.0, 320.0}, Case{-1080.0, 320.0, 0.0, 320.0},
                          Case{120.0, 6.525155278, 120.0, 0.0}, Case{120.0, 7.0, 120.0, 4.856077},
                          Case{0.0, 100.0, 87.327819, 259.799858}}) {
        f64 x = 0.0;
        f64 y = 0.0;
        EXPECT_TRUE(transform.Unproject(c.x, c.y, x, y)) << c.x << "," << c.y;
        EXPECT_NEAR(x, c.flatX, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(y, c.flatY, 1e-5) << c.x << "," << c.y;
    }
}

TEST(PerspectiveTransform, UnprojectInvertsProjectBelowTheHorizon) {
    for (const f64 tilt : {78.0, 80.0, 88.0}) {
        const PerspectiveTransform transform = SetUp240x320(tilt);
        for (f64 fy = -3000.0; fy <= 340.0; fy += 12.5) {
            for (f64 fx = -600.0; fx <= 840.0; fx += 40.0) {
                f64 wx = 0.0;
                f64 wy = 0.0;
                ASSERT_TRUE(transform.Project(fx, fy, wx, wy)) << fx << "," << fy;
                f64 x = 0.0;
                f64 y = 0.0;
                ASSERT_TRUE(transform.Unproject(wx, wy, x, y)) << fx << "," << fy;
                EXPECT_NEAR(x, fx, 1e-9 * (1.0 + std::fabs(fx))) << tilt << ": " << fx << "," << fy;
                EXPECT_NEAR(y, fy, 1e-9 * (1.0 + std::fabs(fy))) << tilt << ": " << fx << "," << fy;
            }
        }
    }
}

TEST(PerspectiveTransform, IntegerPixelsRoundAndSaturate) {
    const PerspectiveTransform transform = SetUp240x320();
    struct Case {
        const char* what;
        bool project;
        i32 x, y;
        bool ok;
        i32 outX, outY;
    };
    const Case cases[] = {
        {"project the bottom left", true, 0, 320, true, -1080, 320},
        {"project, 6.525 rounds up", true, 120, 0, true, 120, 7},
        {"project, 1.856 and 6.525", true, 0, 0, true, 2, 7},
        {"project far right saturates", true, kIntMax, 320, true, kIntMax, 320},
        {"project far left saturates", true, kIntMin, 320, true, kIntMin, 320},
        {"project behind the eye", true, 120, 400, false, 0, kIntMax},
        {"unproject the stretched bottom left", false, -1080, 320, true, 0, 320},
        {"unproject, 4.856 rounds up", false, 120, 7, true, 120, 5},
        {"unproject, 87.328 and 259.800", false, 0, 100, true, 87, 260},
        {"unproject above the horizon", false, 120, -100, false, 0, kIntMin},
    };
    for (const Case& c : cases) {
        i32 x = 0;
        i32 y = 0;
        const bool ok = c.project ? transform.ProjectInt(c.x, c.y, x, y)
                                  : transform.UnprojectInt(c.x, c.y, x, y);
        EXPECT_EQ(ok, c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(x, c.outX) << c.what;
        }
        EXPECT_EQ(y, c.outY) << c.what;
    }
}

TEST(PerspectiveTransform, ProjectPolylineMarksFailedPoints) {
    const PerspectiveTransform transform = SetUp240x320();
    DoublePoint points[] = {{0.0, 320.0}, {77.0, 500.0}, {120.0, 0.0}, {kNaN, 10.0}};
    transform.ProjectPolyline(points);
    EXPECT_NEAR(points[0].x, -1080.0, 1e-9);
    EXPECT_NEAR(points[0].y, 320.0, 1e-9);
    EXPECT_EQ(points[1].x, 77.0);
    EXPECT_EQ(points[1].y, kBeyondHorizonY);
    EXPECT_NEAR(points[2].x, 120.0, 1e-9);
    EXPECT_NEAR(points[2].y, 6.525155, 1e-5);
    EXPECT_TRUE(std::isnan(points[3].x));
    EXPECT_EQ(points[3].y, kBeyondHorizonY);
}

// Equal to the last bit, so that a NaN matches a NaN and -0 only -0.
bool SameBits(DoublePoint a, DoublePoint b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(PerspectiveTransform, ProjectHoldingMatchesProjectBitForBit) {
    const PerspectiveTransform transform = SetUp240x320();
    std::vector<DoublePoint> points = {{77.0, 500.0},  {0.0, 320.0},   {kNaN, 10.0},
                                       {12.5, kInf},   {-kInf, 3.0},   {120.0, 0.0},
                                       {77.0, 500.0},  {-0.0, -0.0},   {1e300, -1e300},
                                       {3.25, 319.75}, {-700.5, -1e6}, {41.0, 357.0}};
    std::mt19937 random(11);
    std::uniform_real_distribution<f64> across(-5000.0, 5000.0);
    std::uniform_real_distribution<f64> down(-1e5, 600.0);
    for (i32 i = 0; i < 200; ++i)
        points.push_back({across(random), down(random)});
    // Every length, so that both the pairs and a point left over meet refused points.
    for (std::size_t length = 0; length <= points.size(); ++length) {
        SCOPED_TRACE(length);
        std::vector<DoublePoint> expected(points.begin(), points.begin() + length);
        DoublePoint held{-1.5, 2.5};
        for (DoublePoint& p : expected) {
            DoublePoint q;
            if (transform.Project(p.x, p.y, q.x, q.y)) held = q;
            p = held;
        }
        std::vector<DoublePoint> projected(points.begin(), points.begin() + length);
        const DoublePoint last = transform.ProjectHolding(projected, {-1.5, 2.5});
        for (std::size_t i = 0; i < length; ++i)
            ASSERT_TRUE(SameBits(projected[i], expected[i])) << i;
        EXPECT_TRUE(SameBits(last, held));
    }
}

TEST(PerspectiveTransform, ClipBelowHorizon) {
    struct Case {
        f64 tilt;
        ClipRect window;
        bool sky;
        f64 horizon;
        ClipRect flat;
    };
    const Case cases[] = {
        // The top comes down to one seventh of the way from the horizon to the bottom.
        {80.0, {0, 0, 239, 319}, true, -3.178168, {35.757721, 109.620866, 203.540260, 319.899207}},
        {78.0, {0, 0, 239, 319}, true, 74.507354, {35.671971, 163.630244, 203.625296, 319.898688}},
        // With the view angle at 89 degrees the horizon lies far above the frame.
        {88.0, {0, 0, 239, 319}, false, -25.0, {105.714286, 281.898959, 134.166667, 319.899935}},
        // A top below both limits stays where it is.
        {80.0, {0, 50, 239, 319}, false, 25.0, {66.305378, 198.579709, 173.247167, 319.899207}},
    };
    for (const Case& c : cases) {
        const std::optional<HorizonClip> clip = SetUp240x320(c.tilt).ClipBelowHorizon(c.window);
        ASSERT_TRUE(clip) << c.tilt;
        EXPECT_EQ(clip->sky, c.sky) << c.tilt;
        EXPECT_NEAR(clip->horizon, c.horizon, 1e-5) << c.tilt;
        EXPECT_NEAR(clip->flat.left, c.flat.left, 1e-5) << c.tilt;
        EXPECT_NEAR(clip->flat.top, c.flat.top, 1e-5) << c.tilt;
        EXPECT_NEAR(clip->flat.right, c.flat.right, 1e-5) << c.tilt;
        EXPECT_NEAR(clip->flat.bottom, c.flat.bottom, 1e-5) << c.tilt;
    }
}

TEST(PerspectiveTransform, ClipBelowHorizonKeepsCornersInFrontOfTheEye) {
    const PerspectiveTransform transform = SetUp240x320();
    // A window reaching far above the horizon and far below the frame.
    const std::optional<HorizonClip> clip = transform.ClipBelowHorizon({-500, -5000, 800, 5000});
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->sky);
    f64 x = 0.0;
    f64 y = 0.0;
    for (const DoublePoint& corner : {DoublePoint{clip->flat.left, clip->flat.top},
                                      DoublePoint{clip->flat.right, clip->flat.top},
                                      DoublePoint{clip->flat.left, clip->flat.bottom},
                                      DoublePoint{clip->flat.right, clip->flat.bottom}}) {
        EXPECT_TRUE(transform.Project(corner.x, corner.y, x, y)) << corner.x << "," << corner.y;
    }
    EXPECT_GT(clip->horizon + 25.0, HorizonOf(transform));
}

TEST(PerspectiveTransform, ClipBelowHorizonRefusesWhatCannotBeUnprojected) {
    const PerspectiveTransform transform = SetUp240x320();
    for (const ClipRect& window : {ClipRect{kNaN, 0, 239, 319}, ClipRect{0, kNaN, 239, 319},
                                   ClipRect{0, 0, kInf, 319}, ClipRect{0, 0, 239, kNaN}}) {
        EXPECT_FALSE(transform.ClipBelowHorizon(window));
    }
}

TEST(PerspectiveTransform, FreeFunctionsUseTheProcessWideTransform) {
    PerspectiveTransform& global = GetPerspectiveTransform();
    EXPECT_EQ(&global, &GetPerspectiveTransform());
    const PerspectiveTransform saved = global;
    ASSERT_TRUE(global.SetTilt(80.0));
    ASSERT_TRUE(global.Setup(240, 320));

    f64 x = 0.0;
    f64 y = 0.0;
    EXPECT_TRUE(PerspectiveProject(120.0, 0.0, x, y));
    EXPECT_NEAR(y, 6.525155, 1e-5);
    i32 ix = 0;
    i32 iy = 0;
    EXPECT_TRUE(PerspectiveProjectInt(0, 320, ix, iy));
    EXPECT_EQ(ix, -1080);
    EXPECT_TRUE(PerspectiveUnprojectInt(-1080, 320, ix, iy));
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 320);
    EXPECT_FALSE(PerspectiveUnprojectInt(120, -100, ix, iy));
    EXPECT_EQ(iy, kIntMin);

    global = saved;
}

}  // namespace
}  // namespace mv
