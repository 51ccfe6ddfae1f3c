#include "core/map/context/context.h"

#include <gtest/gtest.h>

#include <numbers>

namespace mv {
namespace {

TEST(Context, StartsWithTheDocumentedState) {
    jContext context(4.0);
    EXPECT_FALSE(context.HasHistory());
    for (const ViewHistoryEntry& entry : context.History())
        EXPECT_EQ(entry.scale, 0.0);
    EXPECT_EQ(context.GetScale(), 100000.0);
    EXPECT_EQ(context.minScale, 1000.0);
    EXPECT_EQ(context.maxScale, 1000000000.0);
    EXPECT_EQ(context.cross2Left, 6);
    EXPECT_EQ(context.cross2Right, 2);
    EXPECT_EQ(context.cross2Forward, 1);
    EXPECT_EQ(context.cross2UTurn, 255);
    EXPECT_EQ(context.straightAngle, 30);
    EXPECT_EQ(context.warnTime, 3);
    EXPECT_DOUBLE_EQ(context.defaultSpeed, 30.0 / 3.6);
    EXPECT_TRUE(context.redraw);
    EXPECT_TRUE(context.recordHistory);
    EXPECT_EQ(context.GetViewMargin(), 25);
    EXPECT_TRUE(context.GetDocumentPath().empty());
    GeoPoint origin;
    ASSERT_TRUE(context.ScreenToGeo(0, 0, origin));
    EXPECT_NEAR(origin.latitude, 0.0, 1e-12);
    EXPECT_NEAR(origin.longitude, 0.0, 1e-12);
    EXPECT_EQ(context.Projection().DatumName(), "W84");
    EXPECT_EQ(context.Projection().UnitsPerMm(), 4.0);
}

TEST(Context, SetLimitsKeepsTheValuesOfNegativeArguments) {
    jContext context(4.0);
    context.SetLimits(-1, -1, -1, -1);
    EXPECT_EQ(context.cross2Left, 6);
    EXPECT_EQ(context.cross2Right, 2);
    EXPECT_EQ(context.cross2Forward, 1);
    EXPECT_EQ(context.cross2UTurn, 255);
    context.SetLimits(0, 3, -1, 7);
    EXPECT_EQ(context.cross2Left, 0);
    EXPECT_EQ(context.cross2Right, 3);
    EXPECT_EQ(context.cross2Forward, 1);
    EXPECT_EQ(context.cross2UTurn, 7);
    context.SetLimits(100000, -1, -1, -1);  // a setting too large for the field
    EXPECT_EQ(context.cross2Left, 32767);
}

TEST(Context, SetRouteDefaultsResetsTheStraightAngle) {
    jContext context(4.0);
    context.straightAngle = 45;
    context.SetRouteDefaults(7, 1);
    EXPECT_EQ(context.warnTime, 7);
    EXPECT_EQ(context.warnNewRoute, 1);
    EXPECT_EQ(context.straightAngle, 30);
}

// Every slot is reached through the most derived override, inner calls included.
TEST(Context, InnerCallsReachOverrides) {
    struct Counting : jContext {
        Counting() : jContext(4.0) {}
        bool SetView(f64 scale, std::optional<GeoPoint> geo,
                     std::optional<IntPoint> screen) override {
            ++setViews;
            return jContext::SetView(scale, geo, screen);
        }
        ViewRect GetViewRect() override {
            ++viewRects;
            return jContext::GetViewRect();
        }
        int setViews = 0;
        int viewRects = 0;
    } context;
    context.SetScreenSize(240, 320);
    context.ZoomIn();    // SetScale: GetViewRect and SetView
    context.MoveLeft();  // GetViewRect, MoveToScreenPoint, MoveToGeoPoint: GetViewRect, SetView
    EXPECT_EQ(context.setViews, 2);
    EXPECT_EQ(context.viewRects, 3);
}

}  // namespace
}  // namespace mv
