#include "core/map/geometry/chart_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "cellwriter/grid_cell.h"
#include "classic/grid_chart.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo_dscu.h"
#include "core/map/geometry/trans_dscu2merc.h"
#include "core/map/geometry/trans_merc2merc.h"

namespace mv {
namespace {

// A system of a projection the transforms know nothing of: plate carrée, a unit a microradian.
class PlateCarree final : public jGeo {
public:
    PlateCarree() : jGeo(7, "W84", 1.0, 1.0) {}
    bool Forward(f64 latitude, f64 longitude, DoublePoint& plane) const override {
        plane = {longitude * 1e6, -latitude * 1e6};
        return true;
    }
    bool Inverse(f64 x, f64 y, GeoPoint& geo) const override {
        geo = {-y / 1e6, x / 1e6};
        return true;
    }
};

// A transform that says when it goes.
class SpyTransform final : public jTransform {
public:
    explicit SpyTransform(bool& deleted) : deleted_(deleted) {}
    ~SpyTransform() override { deleted_ = true; }
    bool Forward(f64, f64, DoublePoint&) const override { return false; }
    bool ForwardPoints(std::span<const IntPoint>, std::span<DoublePoint>) const override {
        return false;
    }
    bool Backward(f64, f64, DoublePoint&) const override { return false; }
    void Renew() override {}

private:
    bool& deleted_;
};

// A view of 240 x 320 pixels at 1:25000 about (0.505, 0.605), turned by 30 degrees.
jGeoMercator MakeView() {
    jGeoMercator view(0.0, 25000.0, 4.0, "W84");
    view.SetRotation(30 * kRadiansPerDegree);
    view.SetParameters(120.0, 160.0, 0.505, 0.605);
    return view;
}

TEST(MakeChartTransform, ChoosesByTheCellSystemsProjectionCodeAndDeletesTheOldOne) {
    const jGeoMercator view = MakeView();
    // Each system about the view's centre, so that the point lands near the screen.
    jGeoMercator mercator(0.5, 10000.0, 100.0, "W84");
    mercator.SetParameters(0.0, 0.0, 0.505, 0.605);
    const jGeoDSCU grid(25000.0, {0.505, 0.605, 1000.0, 1.0, 2000.0, 1.0}, "W84");
    const PlateCarree other;
    struct Case {
        const char* what;
        const jGeo& system;
        std::function<bool(const jTransform&)> isExpected;
        DoublePoint cellPoint;
    };
    const Case cases[] = {
        {"Mercator",
         mercator,
         [](const jTransform& t) { return dynamic_cast<const jTransMerc2Merc*>(&t) != nullptr; },
         {-1500.0, 2500.0}},
        {"grid",
         grid,
         [](const jTransform& t) { return dynamic_cast<const jTransDSCU2Merc*>(&t) != nullptr; },
         {10.0, 5.0}},
        {"any other",
         other,
         [](const jTransform& t) { return typeid(t) == typeid(jTransGeo); },
         {605000.0, -505000.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool oldDeleted = false;
        ChartTransform holder{&c.system, &view, std::make_unique<SpyTransform>(oldDeleted)};
        ASSERT_TRUE(MakeChartTransform(holder));
        EXPECT_TRUE(oldDeleted);
        ASSERT_NE(holder.transform, nullptr);
        EXPECT_TRUE(c.isExpected(*holder.transform));

        // Whichever it is, it maps as the way through latitude and longitude does, and back, to
        // within the Mercator system's iterated inverse.
        DoublePoint pixel, expected, back;
        ASSERT_TRUE(holder.transform->Forward(c.cellPoint.x, c.cellPoint.y, pixel));
        ASSERT_TRUE(c.system.TransformTo(c.cellPoint.x, c.cellPoint.y, expected, view));
        EXPECT_NEAR(pixel.x, expected.x, 1e-3);
        EXPECT_NEAR(pixel.y, expected.y, 1e-3);
        EXPECT_TRUE(pixel.x > -1000 && pixel.x < 1240 && pixel.y > -1000 && pixel.y < 1320);
        ASSERT_TRUE(holder.transform->Backward(pixel.x, pixel.y, back));
        EXPECT_NEAR(back.x, c.cellPoint.x, 0.01);
        EXPECT_NEAR(back.y, c.cellPoint.y, 0.01);
    }
}

TEST(MakeChartTransform, AGridPointPastThePoleHasNoPixel) {
    const jGeoMercator view = MakeView();
    const jGeoDSCU grid(25000.0, {0.5, 0.6, 1000.0, 1.0, 2000.0, 1.0}, "W84");
    ChartTransform holder{&grid, &view, nullptr};
    ASSERT_TRUE(MakeChartTransform(holder));
    DoublePoint pixel;
    EXPECT_FALSE(holder.transform->Forward(0.0, 100000.0, pixel));
    const IntPoint points[] = {{0, 0}, {0, 100000}, {5, 5}};
    DoublePoint pixels[3];
    EXPECT_FALSE(holder.transform->ForwardPoints(points, pixels));
    EXPECT_TRUE(holder.transform->ForwardPoints(std::span(points, 1), pixels));
}

TEST(AttachedGridCell, GetsANewTransformOnAttachAndOnEveryViewChange) {
    jContext context(4.0);
    context.SetScreenSize(240, 320);
    context.SetScale(25000.0);
    context.MoveToGeoPoint(0.505, 0.605);
    auto chart = std::make_unique<jCtxChart>();
    ASSERT_EQ(test::ReadCell(*chart, cellwriter::MakeGridCell()), kChartLoaded);
    ASSERT_TRUE(chart->Attach(context));
    jCtxChart& attached = *chart.release();  // the context destroys it

    const auto expectPixelOfTheOrigin = [&] {
        const jTransform& transform = *attached.Transform()->transform;
        EXPECT_NE(dynamic_cast<const jTransDSCU2Merc*>(&transform), nullptr);
        DoublePoint pixel;
        ASSERT_TRUE(transform.Forward(0.0, 0.0, pixel));
        DoublePoint expected;
        ASSERT_TRUE(context.Projection().Forward(0.5, 0.6, expected));
        EXPECT_NEAR(pixel.x, expected.x, 1e-6);
        EXPECT_NEAR(pixel.y, expected.y, 1e-6);
    };
    expectPixelOfTheOrigin();
    const std::function<void()> changes[] = {
        [&] { context.ZoomIn(); },
        [&] { context.SetRotation(120, 160, 45 * kRadiansPerDegree); },
        [&] { context.MoveToGeoPoint(0.5, 0.6); },
    };
    for (const auto& change : changes) {
        const jTransform* before = attached.Transform()->transform.get();
        change();
        EXPECT_NE(attached.Transform()->transform.get(), before);
        expectPixelOfTheOrigin();
    }
}

}  // namespace
}  // namespace mv
