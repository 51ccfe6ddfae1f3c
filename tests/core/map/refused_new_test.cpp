// Objects of the map core made with new (std::nothrow): when the heap refuses one, the operation
// answers its failure and leaves everything as it was. The program's nothrow new is replaced here
// so that a test can have the next ones refused.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <new>
#include <vector>

#include "core/map/context.h"
#include "core/map/ctx_chart.h"
#include "core/map/hand_cell.h"
#include "support/temp_dir.h"

namespace {

// While positive, counts the nothrow allocations down; the one that reaches 0 is refused.
int nothrowNewsToRefusal = 0;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (nothrowNewsToRefusal > 0 && --nothrowNewsToRefusal == 0) return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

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
    ~RefusedNew() override { nothrowNewsToRefusal = 0; }

    test::TempDir dir;
    std::filesystem::path cellPath = dir.path() / "cell.dat";
};

TEST_F(RefusedNew, CellReaderWithoutACoordinateSystem) {
    jChart chart;
    nothrowNewsToRefusal = 1;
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
        nothrowNewsToRefusal = refused;
        EXPECT_FALSE(chart->Attach(context)) << refused;
        EXPECT_EQ(chart->Transform(), nullptr) << refused;
        EXPECT_EQ(chart->Context(), nullptr) << refused;
        EXPECT_EQ(context.attachedCharts, nullptr) << refused;
        EXPECT_FALSE(context.redraw) << refused;
    }
    nothrowNewsToRefusal = 0;
    ASSERT_TRUE(chart->Attach(context));
    EXPECT_EQ(context.attachedCharts, chart.release());  // the context destroys it
}

}  // namespace
}  // namespace mv
