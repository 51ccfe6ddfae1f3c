#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cellwriter/cell_writer.h"
#include "mapmaker/cell_plan.h"
#include "mapmaker/map_error.h"
#include "mapmaker/object_codes.h"

namespace mv::mapmaker {
namespace {

// A row of `count` named places (at most 100), 0.001 degrees apart eastwards.
std::vector<MapFeature> PlacesInARow(int count) {
    std::vector<MapFeature> places;
    for (int i = 0; i < count; ++i) {
        MapFeature& place = places.emplace_back();
        place.portrayal.classCode = kClassTextObject;
        place.portrayal.style = u"#fTahoma:8 s8226 r000000";
        place.sourceId = i;
        place.name = u"Place ";
        place.name += char16_t(u'0' + i / 10);
        place.name += char16_t(u'0' + i % 10);
        place.parts = {{{47.1, 9.5 + 0.001 * i}}};
    }
    return places;
}

std::vector<const MapFeature*> Pointers(const std::vector<MapFeature>& features) {
    std::vector<const MapFeature*> pointers;
    for (const MapFeature& feature : features)
        pointers.push_back(&feature);
    return pointers;
}

std::vector<std::u16string> Names(const cellwriter::CellContents& cell) {
    std::vector<std::u16string> names;
    for (const cellwriter::CellObject& object : cell.objects) {
        const std::u16string_view pool = cell.textPool;
        const u32 at = object.attributes.front().value;
        names.emplace_back(pool.substr(at, pool.find(u'\0', at) - at));
    }
    return names;
}

CellTemplate Template(std::string member) {
    CellTemplate cell;
    cell.member = std::move(member);
    cell.maxScale = 100000;
    cell.drawOrder = 40;
    cell.layer = "places";
    return cell;
}

TEST(CellPlan, SmallCellStaysWhole) {
    const std::vector<MapFeature> places = PlacesInARow(3);
    std::vector<CellPlan> cells;
    PlanCells(Template("p1_2"), Pointers(places), {}, cells);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].member, "p1_2");
    EXPECT_EQ(cells[0].maxScale, 100000);
    EXPECT_EQ(cells[0].drawOrder, 40);
    EXPECT_EQ(cells[0].layer, "places");
    EXPECT_EQ(cells[0].extent, (GeoBox{47.1, 9.5, 47.1, 9.502}));
    EXPECT_EQ(Names(cells[0].contents),
              (std::vector<std::u16string>{u"Place 00", u"Place 01", u"Place 02"}));
    // The style text is pooled once for the three places.
    EXPECT_EQ(cells[0].contents.objects[0].attributes[1].value,
              cells[0].contents.objects[2].attributes[1].value);
}

// Cells over the limit are halved, west half first, until each fits; every place lands in
// exactly one cell, and each cell keeps its places in drawing order.
TEST(CellPlan, LargeCellsAreHalvedUntilTheyFit) {
    const std::vector<MapFeature> places = PlacesInARow(40);
    CellSettings settings;
    std::vector<CellPlan> whole;
    PlanCells(Template("p"), Pointers(places), settings, whole);
    ASSERT_EQ(whole.size(), 1u);
    settings.maxBodySize = cellwriter::ComputeBodySize(whole[0].contents) / 3;

    std::vector<CellPlan> cells;
    PlanCells(Template("p"), Pointers(places), settings, cells);
    ASSERT_EQ(cells.size(), 4u);
    const char* const members[] = {"paa", "pab", "pba", "pbb"};
    std::vector<std::u16string> all;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(cells[i].member);
        EXPECT_EQ(cells[i].member, members[i]);
        EXPECT_LE(cellwriter::ComputeBodySize(cells[i].contents), settings.maxBodySize);
        const std::vector<std::u16string> names = Names(cells[i].contents);
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
        all.insert(all.end(), names.begin(), names.end());
        EXPECT_LE(cells[i].extent.east - cells[i].extent.west, 0.0101);
        if (i > 0) {
            EXPECT_GT(cells[i].extent.west, cells[i - 1].extent.east);
        }
    }
    EXPECT_EQ(all, Names(whole[0].contents));
}

TEST(CellPlan, RefusesWhatNoCellOrNameCanHold) {
    const std::vector<MapFeature> places = PlacesInARow(2);
    CellSettings settings;
    settings.maxBodySize = 10;
    std::vector<CellPlan> cells;
    EXPECT_THROW(PlanCells(Template("p"), Pointers(places), settings, cells), MapError);
    EXPECT_THROW(PlanCells(Template(std::string(28, 'x')), Pointers(places), {}, cells), MapError);
}

}  // namespace
}  // namespace mv::mapmaker
