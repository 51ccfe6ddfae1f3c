#include "core/map/context/ctx_chart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/hand_cell.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

class AttachedCharts : public ::testing::Test {
protected:
    AttachedCharts() : context(4.0) {
        const std::vector<u8> bytes = test::HandCell{}.Bytes();
        std::ofstream(cellPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        context.SetScreenSize(240, 320);
        context.SetScale(10000.0);
        context.MoveToGeoPoint(0.8, 0.16);
    }

    jCtxChart* NewChart() {
        auto* chart = new jCtxChart;
        EXPECT_EQ(chart->LoadFile(cellPath), kChartLoaded);
        return chart;
    }

    std::vector<jCtxChart*> List() const {
        std::vector<jCtxChart*> charts;
        for (jCtxChart* c = context.attachedCharts; c != nullptr; c = c->Next()) {
            EXPECT_EQ(c->Next() == nullptr || c->Next()->Previous() == c, true);
            charts.push_back(c);
        }
        return charts;
    }

    test::TempDir dir;
    std::filesystem::path cellPath = dir.path() / "cell.dat";
    jContext context;
};

TEST_F(AttachedCharts, ListKeepsAttachingOrderAndHealsOnDestruction) {
    jCtxChart* p = NewChart();
    jCtxChart* q = NewChart();
    jCtxChart* r = NewChart();
    for (jCtxChart* chart : {p, q, r})
        ASSERT_TRUE(chart->Attach(context));
    EXPECT_EQ(List(), (std::vector<jCtxChart*>{p, q, r}));
    EXPECT_FALSE(q->Attach(context));

    context.redraw = false;
    delete q;
    EXPECT_TRUE(context.redraw);
    EXPECT_EQ(List(), (std::vector<jCtxChart*>{p, r}));
    EXPECT_EQ(r->Previous(), p);
    delete p;
    EXPECT_EQ(List(), (std::vector<jCtxChart*>{r}));
    EXPECT_EQ(r->Previous(), nullptr);
    // The context destroys what is left.
}

TEST_F(AttachedCharts, AnUnattachedChartLeavesTheContextAlone) {
    jCtxChart* p = NewChart();
    ASSERT_TRUE(p->Attach(context));
    context.redraw = false;
    delete NewChart();
    EXPECT_FALSE(context.redraw);
    EXPECT_EQ(List(), (std::vector<jCtxChart*>{p}));
    jCtxChart empty;
    EXPECT_FALSE(empty.Attach(context));  // nothing loaded: no system to map from
}

TEST_F(AttachedCharts, TransformFollowsTheView) {
    jCtxChart* chart = NewChart();
    ASSERT_TRUE(chart->Attach(context));
    const auto viewPixelOf = [&](IntPoint cellPoint) {
        DoublePoint pixel;
        EXPECT_TRUE(chart->Transform()->transform->Forward(cellPoint.x, cellPoint.y, pixel));
        return pixel;
    };
    const auto expected = [&](IntPoint cellPoint) {
        DoublePoint pixel;
        EXPECT_TRUE(
            chart->Geo()->TransformTo(cellPoint.x, cellPoint.y, pixel, context.Projection()));
        return pixel;
    };
    for (int step = 0; step < 3; ++step) {
        const DoublePoint got = viewPixelOf({100, 50});
        const DoublePoint want = expected({100, 50});
        EXPECT_NEAR(got.x, want.x, 0.01) << step;
        EXPECT_NEAR(got.y, want.y, 0.01) << step;
        context.ZoomIn();
        context.SetRotation(120, 160, 30 * kRadiansPerDegree * (step + 1));
    }
}

TEST_F(AttachedCharts, TheTurnedViewPutsTheChartsNorthOnTheLeft) {
    jCtxChart* chart = NewChart();
    ASSERT_TRUE(chart->Attach(context));
    context.SetRotation(120, 160, 90 * kRadiansPerDegree);
    GeoPoint centre;
    context.ScreenToGeo(120, 160, centre);
    const auto pixelOf = [&](f64 latitude, f64 longitude) {
        DoublePoint cellPoint, pixel;
        EXPECT_TRUE(chart->Geo()->Forward(latitude, longitude, cellPoint));
        EXPECT_TRUE(chart->Transform()->transform->Forward(cellPoint.x, cellPoint.y, pixel));
        return pixel;
    };
    const DoublePoint middle = pixelOf(centre.latitude, centre.longitude);
    EXPECT_NEAR(middle.x, 120, 1);
    EXPECT_NEAR(middle.y, 160, 1);
    const DoublePoint north = pixelOf(centre.latitude + 0.0001, centre.longitude);
    EXPECT_LT(north.x, middle.x - 10);
    EXPECT_NEAR(north.y, middle.y, 1);
}

TEST_F(AttachedCharts, BoundsCoverAllFourCorners) {
    jCtxChart* chart = NewChart();
    ASSERT_TRUE(chart->Attach(context));
    context.SetRotation(120, 160, 45 * kRadiansPerDegree);
    DoublePoint min, max;
    ASSERT_TRUE(TransformedBounds(*chart->Transform(), 0, 0, 239, 319, min, max));
    // Every pixel of the view maps inside the chart box.
    for (const DoublePoint& corner :
         {DoublePoint{0, 0}, DoublePoint{239, 0}, DoublePoint{0, 319}, DoublePoint{239, 319}}) {
        DoublePoint inChart;
        chart->Transform()->transform->Backward(corner.x, corner.y, inChart);
        EXPECT_GE(inChart.x, min.x);
        EXPECT_LE(inChart.x, max.x);
        EXPECT_GE(inChart.y, min.y);
        EXPECT_LE(inChart.y, max.y);
    }
    EXPECT_FALSE(ChartTransformBounds(*chart->Transform(), 0, 0, 1e12, 1e12, min, max));
}

TEST_F(AttachedCharts, ShowWholeMapFitsTheFirstChart) {
    ASSERT_TRUE(NewChart()->Attach(context));
    context.MoveToGeoPoint(0.1, 0.1);
    ASSERT_TRUE(context.ShowWholeMap());
    f64 north, west, south, east;
    context.attachedCharts->Geo()->GetBounds(north, west, south, east);
    IntPoint a, b;
    ASSERT_TRUE(context.GeoToScreen(north, west, a));
    ASSERT_TRUE(context.GeoToScreen(south, east, b));
    EXPECT_GE(std::min(a.x, b.x), -1);
    EXPECT_LE(std::max(a.y, b.y), 320);
    jContext empty(4.0);
    EXPECT_FALSE(empty.ShowWholeMap());
}

}  // namespace
}  // namespace mv
