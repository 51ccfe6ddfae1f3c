// The searchable cells loaded for the search, and the extent their presentations report.
#include <gtest/gtest.h>

#include <algorithm>

#include "classic/draw/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "support/classic_routing_screen.h"
#include "support/route_fixtures.h"

namespace mv {
namespace {

// The ladder's routing cell '*@roads' and a searchable cell '*names' of the same roads.
class ClassicSearchableCells : public test::ClassicRoutingScreen {
protected:
    ClassicSearchableCells()
        : ClassicRoutingScreen(test::LadderCell(test::LadderVariant::Plain), true) {}

    classic::jPresInform* Inform(std::size_t cell) {
        jCtxChart* loaded = context.catalog.cells[cell].chart;
        return loaded != nullptr ? dynamic_cast<classic::jPresInform*>(loaded->presentation.get())
                                 : nullptr;
    }
};

TEST_F(ClassicSearchableCells, AreAllLoadedForTheSearchAndLetGoByTheNextFrame) {
    ASSERT_EQ(context.catalog.cells.size(), 2u);
    EXPECT_EQ(context.catalog.cells[1].chart, nullptr);
    EXPECT_TRUE(context.AttachAllCells());
    ASSERT_NE(Inform(1), nullptr);
    EXPECT_EQ(Inform(1)->Chart().flags, jCtxChart::kFlagStarred);
    Paint();
    EXPECT_EQ(context.catalog.cells[1].chart, nullptr) << "searchable only: let go";
    EXPECT_NE(context.catalog.cells[0].chart, nullptr) << "the routing cell stays";
}

TEST_F(ClassicSearchableCells, ExtentCombinesWhatThePresentationsReport) {
    ASSERT_TRUE(context.AttachAllCells());
    DoublePoint first{1.0, 1.0}, second{2.0, 2.0};
    // Nothing reports a box yet: the corners are left as they are.
    EXPECT_EQ(context.GetDocumentExtent(&first, &second), 0);
    EXPECT_EQ(first, (DoublePoint{1.0, 1.0}));
    Inform(0)->extent = {1, {0.83, 0.16}, {0.82, 0.17}};
    Inform(1)->extent = {1, {0.84, 0.165}, {0.825, 0.18}};
    EXPECT_EQ(context.GetDocumentExtent(&first, nullptr), 2);
    EXPECT_EQ(first, (DoublePoint{0.84, 0.16})) << "north-west";
    EXPECT_EQ(context.GetDocumentExtent(nullptr, &second), 2);
    EXPECT_EQ(second, (DoublePoint{0.82, 0.18})) << "south-east";
}

TEST_F(ClassicSearchableCells, WithoutARoutingCellLoadRoutingChartChangesNothing) {
    // A catalog without '@': the routing index stays unset and nothing is loaded.
    for (CatalogCell& cell : context.catalog.cells)
        cell.name.erase(std::remove(cell.name.begin(), cell.name.end(), '@'), cell.name.end());
    context.catalog.routingIndex = -1;
    EXPECT_EQ(context.LoadRoutingChart(), nullptr);
    EXPECT_EQ(context.catalog.routingIndex, -1);
}

}  // namespace
}  // namespace mv
