#include <gtest/gtest.h>

#include <numbers>

#include "core/draw/label_box_buffer.h"
#include "core/draw/test_contexts.h"
#include "core/draw/tilted_view.h"

namespace mv {
namespace {

constexpr f64 kDegree = std::numbers::pi / 180;

class DrawContext : public ::testing::Test {
protected:
    DrawContext() {
        context.SetScreenSize(240, 320);
        context.SetScale(25000);
        context.MoveToGeoPoint(47.14 * kDegree, 9.52 * kDegree);
    }
    ~DrawContext() override { GetPerspectiveTransform() = PerspectiveTransform(); }

    platform::PowerNotifications power;
    test::TestWinContext context{power};
};

TEST_F(DrawContext, StartsAsDocumented) {
    EXPECT_DOUBLE_EQ(context.Projection().UnitsPerMm(), 96 * 0.03937007874015748);
    EXPECT_FALSE(context.IsPerspective());
    EXPECT_TRUE(context.stylusPan);
    EXPECT_TRUE(context.courseUp);
    EXPECT_TRUE(context.autoZoom);
    EXPECT_EQ(context.tolerance, 50.0);
    EXPECT_FALSE(context.GetRouteStart(nullptr));
    EXPECT_FALSE(context.GetRouteFinish(nullptr));
    EXPECT_EQ(context.keptFrame, (ViewRect{-1, -1, -1, -1}));
    EXPECT_TRUE(context.labelCollision);
    EXPECT_NE(context.fontSet, nullptr) << "the program font file did not load";
    EXPECT_EQ(context.GetPixelsPerPoint(), context.Projection().UnitsPerMm() * 0.35278);
}

TEST_F(DrawContext, ScrollStepsAccelerateAndStopAtTheView) {
    context.ScrollStep(nullptr, 5, 0);
    EXPECT_FALSE(context.scrolling);  // the first step only moves the offset
    context.ScrollStep(nullptr, 5, 0);
    EXPECT_TRUE(context.scrolling);
    context.ScrollStep(nullptr, 5, 0);
    i32 dx = 0, dy = 0;
    EXPECT_TRUE(context.GetScrollOffset(&dx, &dy));
    EXPECT_EQ(dx, 30);
    for (int i = 0; i < 50; ++i)
        context.ScrollStep(nullptr, 0, -9);
    context.GetScrollOffset(&dx, &dy);
    EXPECT_EQ(dy, -(319 - 3));
    context.ResetScroll();
    context.EnterMenuMode();
    for (int i = 0; i < 50; ++i)
        context.ScrollStep(nullptr, 9, 0);
    context.GetScrollOffset(&dx, &dy);
    EXPECT_EQ(dx, 239 / 2 + 2);
}

TEST_F(DrawContext, DirectionKeysAndTheMenuMode) {
    EXPECT_TRUE(context.OnActionKey(jDrawContext::kShortPress, 5));
    EXPECT_TRUE(context.menuMode);
    EXPECT_FALSE(context.OnActionKey(10, 20));
    EXPECT_FALSE(context.OnRightKey(jDrawContext::kShortPress, 0));
    const f64 scale = context.GetScale();
    EXPECT_TRUE(context.OnUpKey(jDrawContext::kShortPress, 0));  // zooms in the menu mode
    EXPECT_LT(context.GetScale(), scale);
    EXPECT_TRUE(context.OnActionKey(jDrawContext::kLongPress, 0));
    EXPECT_FALSE(context.menuMode);
    GeoPoint before;
    context.ScreenToGeo(0, 0, before);
    EXPECT_TRUE(context.OnRightKey(jDrawContext::kShortPress, 0));
    GeoPoint after;
    context.ScreenToGeo(0, 0, after);
    EXPECT_GT(after.longitude, before.longitude);
}

TEST_F(DrawContext, EndScrollWithoutAScrollActsOnce) {
    context.ScrollStep(nullptr, -5, 0);
    GeoPoint before;
    context.ScreenToGeo(0, 0, before);
    context.EndScroll(nullptr, -1, 0);  // one step: a short press of the left key
    GeoPoint after;
    context.ScreenToGeo(0, 0, after);
    EXPECT_LT(after.longitude, before.longitude);
    EXPECT_FALSE(context.GetScrollOffset(nullptr, nullptr));
}

TEST_F(DrawContext, UserMovesEndFollowing) {
    context.followGps = true;
    ASSERT_TRUE(context.MoveDown());
    EXPECT_FALSE(context.followGps);
    context.followGps = true;
    EXPECT_FALSE(context.ZoomToScreenRect(10, 10, 11, 11, 1.0));  // beyond the smallest scale
    EXPECT_TRUE(context.followGps);
}

TEST_F(DrawContext, AutoZoomStepsTheScaleWithoutItsSpeedFactor) {
    context.autoZoomSpeed = 20.0;
    context.SetScale(AutoZoomScale(4, 20.0, 0.0, 10000.0));
    EXPECT_NEAR(context.GetScale(), 21520.0, 0.01);
    ASSERT_TRUE(context.ZoomIn());
    EXPECT_NEAR(context.GetScale(), 7500.0 * 2.152, 0.01);
    EXPECT_EQ(AutoZoomScale(4, 0.0, 0.0, 1234.0), 1234.0);
}

TEST_F(DrawContext, PerspectiveSwitchDoublesTheScale) {
    context.autoZoom = false;
    ASSERT_EQ(context.GetViewMargin(), 25);
    context.TogglePerspective();
    EXPECT_TRUE(context.IsPerspective());
    EXPECT_DOUBLE_EQ(context.GetScale(), 50000.0);
    EXPECT_EQ(context.GetViewMargin(), 0);  // before any perspective frame
    GetPerspectiveTransform().Setup(240, 320);
    EXPECT_EQ(context.GetViewMargin(), 5);
    context.TogglePerspective();
    EXPECT_FALSE(context.IsPerspective());
    EXPECT_DOUBLE_EQ(context.GetScale(), 25000.0);
}

TEST_F(DrawContext, FrameRectangleInPerspective) {
    context.autoZoom = false;
    context.TogglePerspective();
    GetPerspectiveTransform().Setup(240, 320);
    i32 left = 0, top = 0, right = 239, bottom = 319;
    context.BeginFrameRect(left, top, right, bottom);
    EXPECT_EQ(left, 36);
    EXPECT_EQ(top, 110);
    EXPECT_TRUE(context.skyShown);
    EXPECT_EQ(context.horizonLine, -3);
    EXPECT_EQ(context.GetViewRect(), (ViewRect{0, -3, 239, 319}));
    i32 outLeft = -9;
    context.EndFrameRect(&outLeft, nullptr, nullptr, nullptr);
    EXPECT_EQ(outLeft, 0);
    EXPECT_EQ(context.keptFrame.left, -1);
    f64 minX, minY, maxX, maxY;
    context.Projection().GetPlaneBounds(minX, minY, maxX, maxY);
    EXPECT_EQ(maxY, 319.0);
}

TEST(LabelBoxBuffer, KeepsAtMost127Labels) {
    LabelBoxBuffer buffer;
    for (i32 i = 0; i < 130; ++i) {
        const IntPoint label[4] = {{i * 10, 0}, {i * 10 + 5, 0}, {i * 10, 5}, {i * 10 + 5, 5}};
        ASSERT_TRUE(buffer.Fits(label)) << i;
        EXPECT_EQ(buffer.Store(label), i < 127) << i;
    }
    EXPECT_EQ(buffer.Count(), 508u);
    const IntPoint crossing[4] = {{2, -5}, {2, 10}, {500, 500}, {501, 501}};
    EXPECT_FALSE(buffer.Fits(crossing));
}

}  // namespace
}  // namespace mv
