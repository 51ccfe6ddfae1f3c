#include "core/window/portrayal/arc_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>

#include "support/error_log_capture.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {

// The angle an arc sweeps on screen, from its points.
f64 SweptDegrees(std::span<const DoublePoint> points, DoublePoint centre) {
    f64 total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const f64 a = std::atan2(points[i - 1].y - centre.y, points[i - 1].x - centre.x);
        const f64 b = std::atan2(points[i].y - centre.y, points[i].x - centre.x);
        f64 step = b - a;
        if (step < 0) step += 2 * std::numbers::pi;
        total += step;
    }
    return total * 180 / std::numbers::pi;
}

TEST(ArcPoints, Sweeps) {
    struct Case {
        i32 start, end, rotation;
        f64 sweep;
        std::size_t points;
    };
    for (const Case& c :
         {Case{0, 3600, 0, 0.0, 1}, Case{0, 10, 0, 359.0, 181}, Case{10, 0, 0, 1.0, 2},
          Case{900, 900, 0, 0.0, 1}, Case{1800, 900, 0, 90.0, 46}, Case{1800, 900, 900, 90.0, 46},
          Case{7200, 900, -3600, 270.0, 136}, Case{-900, 0, 0, 270.0, 136},
          Case{INT32_MAX, INT32_MIN, INT32_MAX, -1.0, 0}}) {
        const EngineVector<DoublePoint> points =
            ArcPoints({100, 100}, 50, c.start, c.end, c.rotation);
        ASSERT_LE(points.size(), 183u);
        if (c.sweep < 0) continue;  // absurd angles: only bounded
        EXPECT_EQ(points.size(), c.points) << c.start << " " << c.end;
        EXPECT_NEAR(SweptDegrees(points, {100, 100}), c.sweep, 1e-6) << c.start << " " << c.end;
    }
}

TEST(ArcPoints, NoMemoryGivesNoPoints) {
    const test::ErrorLogCapture log;
    {
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        EXPECT_TRUE(ArcPoints({100, 100}, 50, 0, 1800, 0).empty());
    }
    EXPECT_TRUE(IsOutOfMemory());
    SetOutOfMemory(false);
}

TEST(ArcPoints, AnglesCountCounterClockwiseFromUp) {
    const DoublePoint up = PointAtAngle({0, 0}, 10, DrawingAngle(0, 0));
    EXPECT_NEAR(up.x, 0, 1e-9);
    EXPECT_NEAR(up.y, -10, 1e-9);
    const DoublePoint left = PointAtAngle({0, 0}, 10, DrawingAngle(900, 0));
    EXPECT_NEAR(left.x, -10, 1e-9);
    EXPECT_NEAR(left.y, 0, 1e-9);
    EXPECT_DOUBLE_EQ(DrawingAngle(3600, 0), 0.0);
    EXPECT_DOUBLE_EQ(DrawingAngle(7200, 0), 0.0);
    EXPECT_DOUBLE_EQ(DrawingAngle(-3600, 0), DrawingAngle(0, 0));
}

}  // namespace
}  // namespace mv
