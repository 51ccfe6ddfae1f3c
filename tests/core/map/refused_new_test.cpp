// Objects of the map core made with new (std::nothrow): when the heap refuses one, the operation
// answers its failure and leaves everything as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <new>
#include <vector>

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/hand_cell.h"
#include "support/refused_nothrow_new.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

class RefusedNew : public ::testing::Test {
protected:
    RefusedNew() {
        const std::vector<u8> bytes = test::HandCell{}.Bytes();
        std::ofstream(cellPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    ~RefusedNew() override { test::nothrowNewsToRefusal = 0; }

    test::TempDir dir;
    std::filesystem::path cellPath = dir.path() / "cell.dat";
};

TEST_F(RefusedNew, CellReaderWithoutACoordinateSystem) {
    jChart chart;
    test::nothrowNewsToRefusal = 1;
    EXPECT_EQ(chart.LoadFile(cellPath), kChartNoMemory);
    EXPECT_FALSE(chart.IsLoaded());
    EXPECT_EQ(chart.Geo(), nullptr);
    EXPECT_EQ(chart.BodySize(), 0u);
}

TEST_F(RefusedNew, AttachWithoutATransformLeavesTheChartOut) {
    jContext context(4.0);
    auto chart = std::make_unique<jCtxChart>();
    ASSERT_EQ(chart->LoadFile(cellPath), kChartLoaded);
    // The first is the ChartTransform, the second the mapping it holds.
    for (int refused : {1, 2}) {
        context.redraw = false;
        test::nothrowNewsToRefusal = refused;
        EXPECT_FALSE(chart->Attach(context)) << refused;
        EXPECT_EQ(chart->Transform(), nullptr) << refused;
        EXPECT_EQ(chart->Context(), nullptr) << refused;
        EXPECT_EQ(context.attachedCharts, nullptr) << refused;
        EXPECT_FALSE(context.redraw) << refused;
    }
    test::nothrowNewsToRefusal = 0;
    ASSERT_TRUE(chart->Attach(context));
    EXPECT_EQ(context.attachedCharts, chart.release());  // the context destroys it
}

TEST_F(RefusedNew, AViewChangeWithoutANewTransformRecomputesTheOldOne) {
    jContext context(4.0);
    context.SetScreenSize(240, 320);
    context.SetScale(10000.0);
    context.MoveToGeoPoint(0.8, 0.16);
    auto chart = std::make_unique<jCtxChart>();
    ASSERT_EQ(chart->LoadFile(cellPath), kChartLoaded);
    ASSERT_TRUE(chart->Attach(context));
    const jCtxChart& attached = *chart.release();  // the context destroys it
    const jTransform* before = attached.Transform()->transform.get();

    test::nothrowNewsToRefusal = 1;
    context.ZoomIn();
    test::nothrowNewsToRefusal = 0;
    ASSERT_EQ(attached.Transform()->transform.get(), before);
    DoublePoint pixel, expected;
    ASSERT_TRUE(before->Forward(100, 50, pixel));
    ASSERT_TRUE(attached.Geo()->TransformTo(100, 50, expected, context.Projection()));
    EXPECT_NEAR(pixel.x, expected.x, 0.01);
    EXPECT_NEAR(pixel.y, expected.y, 0.01);
}

}  // namespace
}  // namespace mv
