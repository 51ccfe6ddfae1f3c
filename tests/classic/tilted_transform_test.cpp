#include "classic/window/tilted_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "classic/pixel_pieces.h"
#include "classic/window/single_precision_trig.h"
#include "classic/window/tilted_frame.h"

namespace mv::classic {
namespace {

DoublePoint Projected(const PerspectiveTransform& transform, DoublePoint flat) {
    DoublePoint out;
    EXPECT_EQ(transform.Project(flat.x, flat.y, out.x, out.y), 1) << flat.x << "," << flat.y;
    return out;
}

TEST(ClassicPerspective, FirstAndLastRowsStayWhileTheFarGroundCrowdsUpward) {
    const PerspectiveTransform transform = PortraitPerspective();
    EXPECT_NEAR(transform.Fields().viewAngle, std::atan(5.0), 1e-12);
    struct Case {
        DoublePoint flat;
        DoublePoint projected;
        f64 tolerance;
    };
    const Case cases[] = {
        {{120, 0}, {120, 0}, 1e-6},      // the top edge's middle stays
        {{120, 320}, {120, 320}, 1e-6},  // and the bottom edge's
        {{0, 0}, {0, 0}, 1e-6},          // the top corners keep their columns
        {{240, 0}, {240, 0}, 1e-6},      //
        {{120, 160}, {120, 25}, 1.0},    // the middle row rises near the top
        {{0, 320}, {-1277, 320}, 1.0},   // the near ground spreads
        {{240, 320}, {1517, 320}, 1.0},  // to both sides alike
    };
    for (const Case& c : cases) {
        const DoublePoint out = Projected(transform, c.flat);
        EXPECT_NEAR(out.x, c.projected.x, c.tolerance) << c.flat.x << "," << c.flat.y;
        EXPECT_NEAR(out.y, c.projected.y, c.tolerance) << c.flat.x << "," << c.flat.y;
    }
}

TEST(ClassicPerspective, APointTakenThereAndBackReturns) {
    PerspectiveTransform transform = PortraitPerspective();
    for (const i32 shift : {0, 16}) {
        transform.SetHorizonShift(shift);
        for (const DoublePoint flat :
             {DoublePoint{120, 0}, DoublePoint{0, 0}, DoublePoint{17.5, 99.25},
              DoublePoint{240, 320}, DoublePoint{-300, 250}, DoublePoint{500, 330}}) {
            const DoublePoint out = Projected(transform, flat);
            DoublePoint back;
            transform.Unproject(out.x, out.y, back.x, back.y);
            EXPECT_NEAR(back.x, flat.x, 0.05) << shift << " " << flat.x << "," << flat.y;
            EXPECT_NEAR(back.y, flat.y, 0.05) << shift << " " << flat.x << "," << flat.y;
        }
    }
}

TEST(ClassicPerspective, AHorizonShiftMovesItsRowToTheTopAndKeepsTheBottom) {
    PerspectiveTransform transform = PortraitPerspective();
    DoublePoint onRow16;
    transform.Unproject(120, 16, onRow16.x, onRow16.y);
    transform.SetHorizonShift(16);
    EXPECT_NEAR(Projected(transform, onRow16).y, 0.0, 1e-3);
    EXPECT_NEAR(Projected(transform, {120, 320}).y, 320.0, 1e-6);
    // The next set-up starts without it.
    transform.Setup(240, 320, 0.2);
    EXPECT_EQ(transform.Fields().horizonShift, 0);
    EXPECT_NEAR(Projected(transform, onRow16).y, 16.0, 1e-3);
}

TEST(ClassicPerspective, AShiftOfTheHeightOrMoreStaysARowBelowIt) {
    for (const i32 shift : {319, 320, 321, 100000, std::numeric_limits<i32>::max()}) {
        PerspectiveTransform transform = PortraitPerspective();
        transform.SetHorizonShift(shift);
        EXPECT_EQ(transform.Fields().horizonShift, 319) << shift;
        EXPECT_DOUBLE_EQ(transform.Fields().verticalStretch, 320.0) << shift;
        const DoublePoint bottom = Projected(transform, {120, 320});
        EXPECT_NEAR(bottom.y, 320.0, 1e-6) << shift;
    }
}

TEST(ClassicPerspective, GroundPastTheFarthestDepthLandsOnTheFarthestRow) {
    const PerspectiveTransform transform = PortraitPerspective();
    const PerspectiveFields& f = transform.Fields();
    EXPECT_NEAR(f.depthLimit, 14.08 - 0.00001, 1e-9);
    const f64 limitRow = f.cameraHeight + f.depthLimit - f.topOffset;
    DoublePoint atLimit;
    const int limitResult = transform.Project(120, limitRow, atLimit.x, atLimit.y);
    for (const f64 y : {limitRow + 1.0, limitRow + 1e6, std::numeric_limits<f64>::infinity(),
                        std::numeric_limits<f64>::quiet_NaN()}) {
        DoublePoint out;
        EXPECT_EQ(transform.Project(120, y, out.x, out.y), limitResult) << y;
        EXPECT_EQ(out.y, atLimit.y) << y;
    }
}

TEST(ClassicPerspective, ClampsIntoTheIntegerRangeAndSaysSo) {
    const PerspectiveTransform transform = PortraitPerspective();
    struct Case {
        f64 x;
        f64 expectedX;
    };
    for (const Case& c : {Case{-1e12, -2147483648.0}, Case{1e12, 2147483647.0},
                          Case{std::numeric_limits<f64>::quiet_NaN(), -2147483648.0}}) {
        DoublePoint out;
        EXPECT_EQ(transform.Project(c.x, 100, out.x, out.y), 0) << c.x;
        EXPECT_EQ(out.x, c.expectedX) << c.x;
    }
}

TEST(ClassicPerspective, FramesWithoutRowsColumnsOrTiltDrawThePlan) {
    struct Case {
        const char* what;
        i32 width;
        i32 height;
        f64 value;
    };
    const Case cases[] = {
        {"no rows", 240, 0, 0.2},
        {"negative height", 240, -5, 0.2},
        {"no columns", 0, 320, 0.2},
        {"value 0", 240, 320, 0.0},
        {"negative value", 240, 320, -0.2},
        {"NaN value", 240, 320, std::numeric_limits<f64>::quiet_NaN()},
        {"infinite value", 240, 320, std::numeric_limits<f64>::infinity()},
        {"overflowing value", 240, 320, 1e200},
    };
    for (const Case& c : cases) {
        PerspectiveTransform transform = PortraitPerspective();
        transform.Setup(c.width, c.height, c.value);
        transform.SetHorizonShift(16);
        EXPECT_FALSE(transform.IsTilted()) << c.what;
        DoublePoint out;
        EXPECT_EQ(transform.Project(17.5, -3.25, out.x, out.y), 1) << c.what;
        EXPECT_EQ(out, (DoublePoint{17.5, -3.25})) << c.what;
        transform.Unproject(17.5, -3.25, out.x, out.y);
        EXPECT_EQ(out, (DoublePoint{17.5, -3.25})) << c.what;
    }
    EXPECT_FALSE(PerspectiveTransform().IsTilted());
}

TEST(ClassicPerspective, IntegerOperationsRoundHalfAwayFromZero) {
    const PerspectiveTransform transform = PortraitPerspective();
    for (const IntPoint p : {IntPoint{0, 0}, IntPoint{-40, 300}, IntPoint{200, 37}}) {
        DoublePoint exact;
        transform.Project(p.x, p.y, exact.x, exact.y);
        IntPoint rounded;
        transform.ProjectInt(p.x, p.y, rounded.x, rounded.y);
        EXPECT_EQ(rounded, (IntPoint{static_cast<i32>(std::lround(exact.x)),
                                     static_cast<i32>(std::lround(exact.y))}));
        transform.Unproject(p.x, p.y, exact.x, exact.y);
        transform.UnprojectInt(p.x, p.y, rounded.x, rounded.y);
        EXPECT_EQ(rounded, (IntPoint{static_cast<i32>(std::lround(exact.x)),
                                     static_cast<i32>(std::lround(exact.y))}));
    }
}

TEST(ClassicPerspective, ProjectsPointsInPlace) {
    const PerspectiveTransform transform = PortraitPerspective();
    std::vector<IntPoint> points = {{0, 0}, {120, 160}, {-40, 300}, {120, 1000}};
    std::vector<IntPoint> expected = points;
    for (IntPoint& p : expected)
        transform.ProjectInt(p.x, p.y, p.x, p.y);
    PerspectiveProjectPoints(transform, points);
    EXPECT_EQ(points, expected);
}

TEST(ClassicPerspective, SinCosTakesAnglesAboveAQuarterTurnThroughTheComplement) {
    const SineCosine one = SinCos(1.0f);
    EXPECT_NEAR(one.sine, 0.8415f, 1e-4f);
    EXPECT_NEAR(one.cosine, 0.5403f, 1e-4f);
    const SineCosine complement = FastSinCos(static_cast<f32>(1.5707963267948966) - 1.0f);
    EXPECT_EQ(one.sine, complement.cosine);
    EXPECT_EQ(one.cosine, complement.sine);
    for (const f32 z : {-0.7f, 0.0f, 0.3f, 0.785f, 0.9f, 1.5f}) {
        const SineCosine sc = SinCos(z);
        EXPECT_NEAR(sc.sine, std::sin(z), 2e-6f) << z;
        EXPECT_NEAR(sc.cosine, std::cos(z), 2e-6f) << z;
    }
}

TEST(ClassicPerspective, TheViewMarginIsTheDepthLimitWhenThatIsSmaller) {
    const PerspectiveTransform transform = PortraitPerspective();
    EXPECT_EQ(GetViewMargin(transform, 0.0), 25);
    EXPECT_EQ(GetViewMargin(transform, 0.2), 14);
    PerspectiveTransform deep;
    deep.Setup(240, 320, 0.5);  // a depth limit of 88
    EXPECT_EQ(GetViewMargin(deep, 0.5), 25);
    EXPECT_EQ(GetViewMargin(PerspectiveTransform(), 0.2), 25);
}

TEST(ClassicPerspective, AFrameDrawsTheFlatRegionThatFillsTheScreen) {
    PerspectiveTransform transform;
    const ViewRect flat = BeginPerspectiveFrame(transform, {0, 0, 240, 320}, 0.2);
    EXPECT_NEAR(flat.left, 42, 1);
    EXPECT_NEAR(flat.top, 122, 1);
    EXPECT_NEAR(flat.right, 198, 1);
    EXPECT_EQ(flat.bottom, 320);
    EXPECT_EQ(transform.Fields().horizonShift, 16);
    // Its top corners project onto the screen's.
    IntPoint corner;
    transform.ProjectInt(flat.left, flat.top, corner.x, corner.y);
    EXPECT_NEAR(corner.x, 0, 2);
    EXPECT_NEAR(corner.y, 0, 2);

    const ViewRect window{0, 0, 240, 10};
    EXPECT_EQ(BeginPerspectiveFrame(transform, window, 0.0), window);
    EXPECT_FALSE(transform.IsTilted());
}

}  // namespace
}  // namespace mv::classic
