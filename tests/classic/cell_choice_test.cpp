// The older edition's choice of cells for a frame: which loaded cells it lets go and which it
// draws in what order.
#include "classic/map/cell_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/map/context/ctx_chart.h"

namespace mv {
namespace {

constexpr classic::ViewBounds kChoiceView{1.0, 0.0, 0.0, 1.0};

// One catalog cell: its name with flags, where it lies, its scales, layer and order, loaded or
// not.
struct CellSpec {
    std::string name;
    bool inView = true;
    bool loaded = false;
    i16 drawOrder = 0;
    i16 layer = 0;
    i32 minScale = 0;
    i32 maxScale = 1000000;
};

struct ChoiceCase {
    const char* what;
    std::vector<CellSpec> cells;
    f64 scale;
    std::vector<std::string> unload;
    std::vector<std::string> draw;
};

std::vector<std::string> Names(const EngineVector<CatalogCell*>& cells) {
    std::vector<std::string> names;
    for (const CatalogCell* cell : cells)
        names.push_back(std::string(cell->GetMemberName()));
    return names;
}

TEST(ClassicCellChoice, FollowsTheFlagsTheViewAndTheDrawingOrder) {
    const ChoiceCase cases[] = {
        {"orders 5 and 2 draw 2 first, whatever the catalog's order",
         {{"five", true, false, 5}, {"two", true, false, 2}},
         10000,
         {},
         {"two", "five"}},
        {"equal orders draw in the catalog's order",
         {{"first", true, false, 3}, {"second", true, false, 3}, {"third", true, false, 3}},
         10000,
         {},
         {"first", "second", "third"}},
        {"a loaded cell that left the view goes, a resident one stays",
         {{"gone", false, true}, {"&kept", false, true}, {"never", false, false}},
         10000,
         {"gone"},
         {}},
        {"a negative layer is never drawn and is let go when loaded",
         {{"hidden", true, true, 0, -2}, {"shown", true, false, 0, 2}},
         10000,
         {"hidden"},
         {"shown"}},
        {"the smallest denominator lies below the scale, the largest at least at it",
         {{"atMin", true, false, 0, 0, 10000, 20000},
          {"atMax", true, false, 0, 0, 5000, 10000},
          {"above", true, false, 0, 0, 1000, 9999}},
         10000,
         {},
         {"atMax"}},
        {"lets go unloaded cells in the order it examines them, from the last",
         {{"a", false, true}, {"b", false, true}, {"c", false, true}},
         10000,
         {"c", "b", "a"},
         {}},
        {"searchable cells are let go unless routing or residency keeps them, drawn when loaded",
         {{"*search", true, true, 1},
          {"*&names", true, true, 2},
          {"*@roads", true, true, 3},
          {"*&unloaded", true, false, 4}},
         10000,
         {"search"},
         {"names", "roads"}},
        {"the routing cell stays loaded as a resident cell and draws while in view",
         {{"@roads", false, true, 1}, {"@near", true, false, 2}},
         10000,
         {},
         {"near"}},
    };
    for (const ChoiceCase& c : cases) {
        std::vector<jCtxChart> charts(c.cells.size());
        std::vector<CatalogCell> cells;
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            const CellSpec& spec = c.cells[i];
            CatalogCell cell;
            cell.name = spec.name;
            const f32 offset = spec.inView ? 0.0f : 10.0f;
            cell.north = 1.0f + offset;
            cell.south = offset;
            cell.west = offset;
            cell.east = 1.0f + offset;
            cell.layer = spec.layer;
            cell.drawOrder = spec.drawOrder;
            cell.minScale = spec.minScale;
            cell.maxScale = spec.maxScale;
            cell.chart = spec.loaded ? &charts[i] : nullptr;
            cells.push_back(cell);
        }
        const auto choice = classic::ChooseClassicCells(cells, c.scale, kChoiceView);
        ASSERT_TRUE(choice) << c.what;
        EXPECT_EQ(Names(choice->unload), c.unload) << c.what;
        EXPECT_EQ(Names(choice->draw), c.draw) << c.what;
        for (CatalogCell& cell : cells)
            cell.chart = nullptr;
    }
}

TEST(ClassicCellChoice, ComparesCellsByTheirDrawingOrder) {
    CatalogCell low, high;
    low.drawOrder = -32768;
    high.drawOrder = 32767;
    const CatalogCell* a = &low;
    const CatalogCell* b = &high;
    // The difference of two 16-bit orders does not overflow.
    EXPECT_EQ(classic::CompareCellOrder(&a, &b), -65535);
    EXPECT_EQ(classic::CompareCellOrder(&b, &a), 65535);
    EXPECT_EQ(classic::CompareCellOrder(&a, &a), 0);
}

}  // namespace
}  // namespace mv
