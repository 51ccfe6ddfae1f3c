#include "core/draw/route/jam_form.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(JamForm, FormByModeScaleAndFrame) {
    constexpr f64 kReference = 10000.0;
    constexpr f64 kWidth = 2.0;
    const struct {
        u32 mode;
        f64 viewScale;
        bool perspective;
        bool far, bands;
        f64 offset;
    } cases[] = {
        // Far is beyond five times the reference scale, not at it.
        {2, 50000.0, false, false, false, kWidth},
        {2, 50001.0, false, true, true, kWidth},
        {1, 10000.0, false, false, true, kWidth},
        {1, 50001.0, false, true, true, kWidth},
        // A perspective frame counts three quarters of the view's scale and keeps its signs.
        {2, 66666.0, true, false, false, kWidth * 30000.0 / 49999.5},
        {2, 66668.0, true, true, false, kWidth * 30000.0 / 50001.0},
        // At 1:60,000 the bands stand two thirds of their width beside the road.
        {1, 60000.0, true, false, true, kWidth * 2.0 / 3.0},
        {1, 60000.0, false, true, true, kWidth},
        // Up to a counted scale of 20,000 the offset is the width.
        {1, 20000.0 / 0.75, true, false, true, kWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " 1:" << c.viewScale
                                        << " perspective " << c.perspective);
        const JamForm form = JamFormFor(c.mode, kReference, c.viewScale, c.perspective, kWidth);
        EXPECT_EQ(form.far, c.far);
        EXPECT_EQ(form.bands, c.bands);
        EXPECT_NEAR(form.bandOffset, c.offset, 1e-12);
    }
}

}  // namespace
}  // namespace mv
