#include "core/draw/view/tilted_fit.h"

#include <gtest/gtest.h>

#include <array>

namespace mv {
namespace {

// The least zoom that fits: the corners fit at it and one of them no longer does a little below.
TEST(PerspectiveFitZoom, TheLeastZoomAtWhichEveryCornerProjectsInside) {
    PerspectiveTransform transform;
    ASSERT_TRUE(transform.Setup(240, 320));
    const ClipRect window{0, 60, 239, 319};
    f64 x = 0.0, y = 0.0;
    DoublePoint anchor;
    ASSERT_TRUE(transform.Unproject(120, 319, anchor.x, anchor.y));
    const auto inside = [&](const std::array<DoublePoint, 4>& corners, DoublePoint reference,
                            f64 zoom) {
        for (const DoublePoint& c : corners) {
            if (!transform.Project(anchor.x + (c.x - reference.x) / zoom,
                                   anchor.y + (c.y - reference.y) / zoom, x, y) ||
                x < window.left - 1e-3 || x > window.right + 1e-3 || y < window.top - 1e-3 ||
                y > window.bottom + 1e-3) {
                return false;
            }
        }
        return true;
    };
    // A tall box and a wide one, far larger than the window.
    for (const std::array<DoublePoint, 4>& box :
         {std::array<DoublePoint, 4>{{{0, 0}, {100, 0}, {0, 5000}, {100, 5000}}},
          std::array<DoublePoint, 4>{{{0, 0}, {5000, 0}, {0, 100}, {5000, 100}}}}) {
        const DoublePoint reference{(box[0].x + box[1].x) / 2, box[2].y};
        const std::optional<f64> zoom =
            PerspectiveFitZoom(transform, box, reference, anchor, window);
        ASSERT_TRUE(zoom.has_value());
        EXPECT_GT(*zoom, 1.0);
        EXPECT_TRUE(inside(box, reference, *zoom));
        EXPECT_FALSE(inside(box, reference, *zoom * 0.999));
    }
    const std::array<DoublePoint, 4> point{{{5, 5}, {5, 5}, {5, 5}, {5, 5}}};
    EXPECT_EQ(PerspectiveFitZoom(transform, point, {5, 5}, anchor, window), 1.0);
    // An anchor that projects below the window: nothing fits.
    EXPECT_FALSE(PerspectiveFitZoom(transform, point, {5, 5}, {anchor.x, anchor.y + 50}, window)
                     .has_value());
}

}  // namespace
}  // namespace mv
