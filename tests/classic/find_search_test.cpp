// The older edition's Find without its dialog: kinds, results, houses and OK's answer on a small
// map of its own.
#include "classic/find/find_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cellwriter/grid_cell.h"
#include "classic/find/find_type.h"
#include "core/map/geometry/angle_units.h"
#include "support/find_map.h"

namespace mv::classic {
namespace {

std::vector<std::u16string> Texts(const std::vector<FindResult>& results) {
    std::vector<std::u16string> texts;
    for (const FindResult& result : results)
        texts.push_back(result.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

std::vector<std::u16string> KindTexts(const FindSearch& search) {
    std::vector<std::u16string> texts;
    for (const FindKind& kind : search.Kinds())
        texts.push_back(kind.text);
    return texts;
}

const FindResult& Named(const std::vector<FindResult>& results, std::u16string_view text) {
    static const FindResult none;
    for (const FindResult& result : results) {
        if (result.text == text) return result;
    }
    ADD_FAILURE() << "no result";
    return none;
}

TEST(ParseFindType, RestoresTheKindAndTheQuery) {
    const struct {
        std::u16string_view kept;
        std::optional<std::u16string> kind;
        std::u16string query;
    } cases[] = {
        {u"", std::nullopt, u""},
        {u"*", std::nullopt, u""},
        {u"street", u"street", u""},
        {u"street|Städtle", u"street", u"Städtle"},
        {u"Peaks|Drei Schwestern 2053 m", u"Peaks", u"Drei Schwestern 2053 m"},
        {u"kind|name|rest", u"kind", u"rest"},
        {u"kind||rest", u"kind", u"|rest"},  // the second bar must follow a character
        {u"|name", u"", u""},                // a bar that opens the text names no result
        {u"kind|", u"kind", u""},
    };
    for (const auto& c : cases) {
        const FindTypeRestore restore = ParseFindType(c.kept);
        EXPECT_EQ(restore.kind, c.kind);
        EXPECT_EQ(restore.query, c.query);
    }
}

class FindOnMap : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture.Open()); }

    test::FindMap fixture;
    test::ListMap& map = fixture.map;
    const u32& main1 = fixture.main1;
    const u32& church = fixture.church;
};

TEST_F(FindOnMap, ListsKindsStreetsAndLists) {
    FindSearch search(map.context, 1252);
    // A list named as an object type takes the type's place.
    EXPECT_EQ(KindTexts(search), (std::vector<std::u16string>{u"<bookmarks>", u"church",
                                                              u"churchyard", u"street", u"Cafes"}));
    EXPECT_EQ(search.Kinds()[1].list, 0u);
    EXPECT_EQ(search.Kinds()[2].list, 2u);
    EXPECT_EQ(search.Kinds()[4].list, 1u);
    EXPECT_TRUE(search.IsStreet(search.RestoredKind(u"STREET")));
    EXPECT_EQ(search.RestoredKind(u"gone"), 0u);
    // One result for the three objects of one street, under its lowest feature number.
    const std::vector<FindResult> streets = search.LoadIndex(3, std::nullopt);
    ASSERT_EQ(streets.size(), 1u);
    EXPECT_EQ(streets[0].number, main1);
    EXPECT_EQ(Texts(search.LoadIndex(2, std::nullopt)), (std::vector<std::u16string>{u"Chapel"}));
    // List lines: comments and lines without a bar are no places; a place without a position is.
    EXPECT_EQ(Texts(search.LoadIndex(4, std::nullopt)),
              (std::vector<std::u16string>{u"Cafe Main Square 5", u"Far Cafe", u"Unplaced"}));
    EXPECT_EQ(Named(search.LoadIndex(4, std::nullopt), u"Far Cafe").number, 3u);
    EXPECT_EQ(Texts(search.LoadIndex(0, std::nullopt)), (std::vector<std::u16string>{u"Home"}));
    EXPECT_TRUE(search.LoadIndex(5, std::nullopt).empty());
}

TEST_F(FindOnMap, KeepsAKindsOwnObjectsOnly) {
    FindSearch search(map.context, 1251);
    // "church" lists no "churchyard|Old", though that key begins with it.
    ASSERT_EQ(search.Kinds()[1].text, u"church");
    EXPECT_EQ(Texts(search.LoadIndex(1, std::nullopt)),
              (std::vector<std::u16string>{u"Far", u"St. Florin"}));
    EXPECT_TRUE(search.IsStreet(search.RestoredKind(u"улица")));
    EXPECT_EQ(search.Kinds()[0].text, u"<закладки>");
}

TEST_F(FindOnMap, ARadiusKeepsWhatLiesWithinItsBox) {
    FindSearch search(map.context, 1252);
    const GeoPoint centre{47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree};
    const struct {
        std::size_t kind;
        u32 metres;
        std::vector<std::u16string> texts;
    } cases[] = {
        {3, 1000, {u"Main"}},
        {3, 50, {}},  // the street's first line ends beyond 50 m
        {0, 1000, {u"Home"}},
        {0, 10, {}},
        {4, 1000, {u"Cafe Main Square 5"}},  // a place without a position lies nowhere
        {4, 20000, {u"Cafe Main Square 5", u"Far Cafe"}},
        {1, 1000, {u"St. Florin"}},
        {2, 1000, {u"Chapel"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Texts(search.LoadIndex(c.kind, FindRadius{centre, c.metres})), c.texts)
            << c.kind << " " << c.metres;
    }
}

TEST_F(FindOnMap, ListsHousesInCodeUnitOrderThroughTheBoundedReader) {
    FindSearch search(map.context, 1252);
    const std::vector<FindHouse> houses = search.Houses(main1);
    std::vector<std::pair<std::u16string, u32>> got;
    for (const FindHouse& house : houses)
        got.emplace_back(house.number, house.position);
    EXPECT_EQ(got, (std::vector<std::pair<std::u16string, u32>>{
                       {u"10", 1}, {u"1a", 3}, {u"2", 2}, {u"é", 4}}));
    EXPECT_TRUE(search.Houses(church).empty());
    EXPECT_EQ(FindSearch::Radii(1252).front().number, u"0.5 km");
    EXPECT_EQ(FindSearch::Radii(1251).back().number, u"20 км");
    EXPECT_EQ(FindSearch::Radii(1251).back().position, 20000u);
}

TEST_F(FindOnMap, HighlightMarksTheStreetAndItsHouse) {
    FindSearch search(map.context, 1252);
    const std::vector<FindResult> streets = search.LoadIndex(3, std::nullopt);
    FindAnswer answer = search.Choose(3, streets[0], 0, FindAction::Highlight);
    EXPECT_TRUE(answer.closes);
    EXPECT_EQ(map.context.marks.size(), 3u);
    EXPECT_NEAR(answer.first.latitude * kDegreesPerRadian, 47.143, 1e-4);
    EXPECT_NEAR(answer.second.latitude * kDegreesPerRadian, 47.14, 1e-4);
    EXPECT_EQ(search.LastFindType(), u"street|Main");
    answer = search.Choose(3, streets[0], 1, FindAction::Highlight);
    EXPECT_EQ(map.context.marks.size(), 4u);
    EXPECT_EQ(*map.context.marks.front().name, u"Main, 10");
    EXPECT_EQ(answer.first, answer.second);
    EXPECT_NEAR(answer.first.latitude * kDegreesPerRadian, 47.1411, 1e-5);
    // A house past the record keeps the dialog open with the street marked.
    EXPECT_FALSE(search.Choose(3, streets[0], 9, FindAction::Highlight).closes);
}

TEST_F(FindOnMap, SettingAStreetAsFinishAsksFirst) {
    FindSearch search(map.context, 1252);
    const std::vector<FindResult> streets = search.LoadIndex(3, std::nullopt);
    FindAnswer answer = search.Choose(3, streets[0], 0, FindAction::SetFinish);
    EXPECT_TRUE(answer.ambiguous);
    EXPECT_FALSE(answer.closes);
    EXPECT_TRUE(map.context.marks.empty());
    answer = search.Choose(3, streets[0], 1, FindAction::SetFinish);
    EXPECT_FALSE(answer.ambiguous);
    EXPECT_EQ(answer.action, FindAction::SetFinish);
    EXPECT_EQ(answer.first, answer.second);
}

TEST_F(FindOnMap, ChoosesListPlacesPointsAndBookmarks) {
    FindSearch search(map.context, 1252);
    const std::vector<FindResult> cafes = search.LoadIndex(4, std::nullopt);
    FindAnswer answer =
        search.Choose(4, Named(cafes, u"Cafe Main Square 5"), 0, FindAction::Highlight);
    EXPECT_TRUE(answer.closes);
    EXPECT_NEAR(answer.first.latitude * kDegreesPerRadian, 47.1401, 1e-9);
    EXPECT_EQ(*map.context.marks.front().name, u"S52-2:16:12|Cafe");
    EXPECT_EQ(search.LastFindType(), u"Cafes|Cafe Main Square 5");
    // Neither the line nor the list gives a symbol: the bare label.
    search.Choose(4, Named(cafes, u"Far Cafe"), 0, FindAction::Highlight);
    EXPECT_EQ(*map.context.marks.front().name, u"Far Cafe");
    answer = search.Choose(4, Named(cafes, u"Unplaced"), 0, FindAction::Highlight);
    EXPECT_EQ(answer.first.latitude, kNoHeading);
    EXPECT_TRUE(map.context.marks.empty());

    const std::vector<FindResult> objects = search.LoadIndex(1, std::nullopt);
    answer = search.Choose(1, Named(objects, u"St. Florin"), 0, FindAction::Highlight);
    EXPECT_EQ(answer.first, answer.second);
    EXPECT_NEAR(answer.first.latitude * kDegreesPerRadian, 47.1405, 1e-5);
    ASSERT_EQ(map.context.marks.size(), 1u);
    EXPECT_EQ(*map.context.marks.front().name, u"St. Florin");

    const std::vector<FindResult> bookmarks = search.LoadIndex(0, std::nullopt);
    answer = search.Choose(0, bookmarks[0], 0, FindAction::SetStart);
    EXPECT_EQ(search.LastFindType(), u"*");
    EXPECT_NEAR(answer.first.longitude * kDegreesPerRadian, 9.5202, 1e-9);
    search.Choose(0, bookmarks[0], 0, FindAction::Highlight);
    EXPECT_TRUE(map.context.bookmarks.front().shown);
    EXPECT_TRUE(map.context.marks.empty());
}

TEST_F(FindOnMap, HighlightAllMarksEveryRow) {
    FindSearch search(map.context, 1252);
    FindAnswer answer = search.ChooseAll(4, search.LoadIndex(4, std::nullopt), nullptr, 0);
    EXPECT_TRUE(answer.closes);
    EXPECT_EQ(map.context.marks.size(), 2u);  // the place without a position has no mark
    EXPECT_NEAR(answer.first.latitude * kDegreesPerRadian, 47.1401, 1e-9);
    EXPECT_NEAR(answer.first.longitude * kDegreesPerRadian, 9.52, 1e-9);
    EXPECT_NEAR(answer.second.latitude * kDegreesPerRadian, 47.2, 1e-9);
    EXPECT_NEAR(answer.second.longitude * kDegreesPerRadian, 9.5201, 1e-9);
    EXPECT_EQ(search.LastFindType(), u"Cafes");

    answer = search.ChooseAll(1, search.LoadIndex(1, std::nullopt), nullptr, 0);
    EXPECT_EQ(map.context.marks.size(), 2u);
    EXPECT_NEAR(answer.first.latitude * kDegreesPerRadian, 47.16, 1e-5);
    EXPECT_NEAR(answer.second.latitude * kDegreesPerRadian, 47.1405, 1e-5);
    EXPECT_EQ(search.LastFindType(), u"church");

    // One row is Highlight of that row.
    answer = search.ChooseAll(2, search.LoadIndex(2, std::nullopt), nullptr, 0);
    EXPECT_EQ(answer.action, FindAction::Highlight);
    EXPECT_EQ(*map.context.marks.front().name, u"S52-2:16:7|Chapel");
    // A street is Highlight of the selected row; with none, or no rows, the dialog stays open.
    EXPECT_FALSE(
        search.ChooseAll(3, search.LoadIndex(3, FindRadius{{0.0, 0.0}, 10}), nullptr, 0).closes);
    EXPECT_EQ(search.ChooseAll(3, search.LoadIndex(3, std::nullopt), nullptr, 0).action,
              FindAction::Highlight);
}

TEST(FindOnAGridCell, ARadiusHoldsWhatLiesAroundItsCentreThoughNorthingsGrowNorthward) {
    // The grid cell's origin and a point a degree north of it, each a named church.
    test::ListMap map;
    map.cell = cellwriter::MakeGridCell();
    map.AddObject(u"Origin", u"church", cellwriter::GeoRef(1, cellwriter::kRefPoint));
    map.AddObject(u"North", u"church", cellwriter::GeoRef(3, cellwriter::kRefPoint));
    ASSERT_TRUE(map.Open());
    FindSearch search(map.context, 1252);
    ASSERT_EQ(search.Kinds()[1].text, u"church");
    EXPECT_EQ(Texts(search.LoadIndex(1, FindRadius{{0.5, 0.6}, 1000})),
              (std::vector<std::u16string>{u"Origin"}));
    EXPECT_EQ(Texts(search.LoadIndex(1, std::nullopt)),
              (std::vector<std::u16string>{u"North", u"Origin"}));
}

}  // namespace
}  // namespace mv::classic
