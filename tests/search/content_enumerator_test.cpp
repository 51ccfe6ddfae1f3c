#include "search/content_enumerator.h"

#include <gtest/gtest.h>

#include "core/map/geometry/angle_units.h"
#include "search/search_engine.h"
#include "search_fixture.h"
#include "support/scoped_transliteration.h"

namespace mv {
namespace {

using Names = std::vector<std::u16string>;

// A list loader's callback that writes down the name of every item it is handed.
bool CollectName(std::u16string_view, const ContentItem& item, void* names) {
    static_cast<Names*>(names)->emplace_back(item.name);
    return true;
}

Names GroupNames(std::u16string_view group) {
    ContentIndex& index = ContentEnumerator::Instance().GetContentIndex();
    Names names;
    if (const ContentGroup* found = index.FindGroup(group)) {
        for (const u32 n : *found)
            names.emplace_back(index.Entry(n).Name());
    }
    return names;
}

Names GroupKeys() {
    Names keys;
    for (const auto& [key, group] : ContentEnumerator::Instance().GetContentIndex().AllGroups())
        keys.push_back(key);
    return keys;
}

class Enumerator : public ::testing::Test {
protected:
    ~Enumerator() override {
        ContentEnumerator::Instance().SetRadius(0);
        ContentEnumerator::Instance().Clear();
    }
    test::SearchMap map;
};

TEST_F(Enumerator, GroupsStreetsObjectsAndListsIntoSortedGroupsAndTotal) {
    const u32 point = map.AddPoint(47.14, 9.52);
    map.AddObject(u"Städtle", u"#", point);
    const u32 lower = map.AddObject(u"Landstrasse", u"улица", point);
    map.AddObject(u"Landstrasse", u"#", point);
    map.AddObject(u"Shell", u"Fuel", point);
    map.AddObject(u"Places", u"Fuel", point);
    map.Open({{"places",
               "1|Places|1252|S52-C:16|44\nVaduz|47.14|9.52\n# note\nSchaan^Town|47.16|9.51\n"},
              {"fuel", "1|Fuel|1252|S52-C:16|0\nNot listed|47|9\n"},
              {"peaks", "2|Peaks|1252|S52-C:14|44\nGalinakopf^2198 m|47.15|9.62\n"}});
    ASSERT_TRUE(ContentEnumerator::Instance().Clear());

    EXPECT_EQ(GroupKeys(), (Names{u"Fuel", u"Peaks", u"Places", u"street", u"total"}));
    EXPECT_EQ(GroupNames(u"street"), (Names{u"Landstrasse", u"Städtle"}));
    EXPECT_EQ(GroupNames(u"Fuel"), (Names{u"Places", u"Shell"}));
    EXPECT_EQ(GroupNames(u"Places"), (Names{u"Schaan Town", u"Vaduz"}));
    EXPECT_EQ(GroupNames(u"Peaks"), (Names{u"Galinakopf 2198 m"}));
    EXPECT_EQ(GroupNames(u"total"), (Names{u"Galinakopf 2198 m", u"Landstrasse", u"Places",
                                           u"Schaan Town", u"Shell", u"Städtle", u"Vaduz"}));
    ContentIndex& index = ContentEnumerator::Instance().GetContentIndex();
    const u32 street = index.FindGroup(u"street")->front();
    EXPECT_EQ(index.Entry(street).a, lower);  // the lower feature number of the two
    EXPECT_EQ(index.Entry(index.FindGroup(u"Places")->back()).a, 1u);   // Vaduz: line 1
    EXPECT_EQ(index.Entry(index.FindGroup(u"Places")->front()).a, 3u);  // Schaan: line 3
}

TEST_F(Enumerator, ObjectsWithoutATextNameAndATextTypeAreNotSearchable) {
    const u32 point = map.AddPoint(47.14, 9.52);
    map.AddObject(u"Shell", u"Fuel", point);
    const cellwriter::CellAttribute name{102, cellwriter::kAttrText,
                                         cellwriter::AddText(map.cell, u"Lost")};
    const cellwriter::CellAttribute type{148, cellwriter::kAttrText,
                                         cellwriter::AddText(map.cell, u"Fuel")};
    const cellwriter::CellAttribute scale{133, 1, 0};
    const cellwriter::CellAttribute numberName{102, 6, 5};
    const std::vector<std::vector<cellwriter::CellAttribute>> unsearchable = {
        {name, type},               // two of the three codes
        {numberName, scale, type},  // a name that is not text
        {name, scale, scale},       // three codes, no type
        {scale, type, scale},       // three codes, no name
        {scale, scale, scale},      // three codes, neither
    };
    for (const auto& attributes : unsearchable) {
        cellwriter::CellObject object;
        object.attributes = attributes;
        map.AddFeature(std::move(object), point);
    }
    map.Open();
    ContentEnumerator::Instance().Clear();
    EXPECT_EQ(GroupKeys(), (Names{u"Fuel", u"total"}));
    EXPECT_EQ(GroupNames(u"total"), Names{u"Shell"});
}

TEST_F(Enumerator, ATypeNamedTotalJoinsTotalOnce) {
    const u32 point = map.AddPoint(47.14, 9.52);
    map.AddObject(u"Beta", u"total", point);
    map.AddObject(u"Shell", u"Fuel", point);
    map.AddObject(u"Alpha", u"total", point);
    map.Open();
    ContentEnumerator& enumerator = ContentEnumerator::Instance();
    enumerator.Clear();
    EXPECT_EQ(GroupNames(u"total"), (Names{u"Alpha", u"Beta", u"Shell"}));
    enumerator.AddEntry(u"total", u"Home", 0);
    EXPECT_EQ(GroupNames(u"total"), (Names{u"Alpha", u"Beta", u"Home", u"Shell"}));
}

TEST_F(Enumerator, AListNamedTotalJoinsTotalOnce) {
    map.AddObject(u"Shell", u"Fuel", map.AddPoint(47.14, 9.52));
    map.Open({{"all", "1|total|1252|S52-C:16|44\nVaduz|47.14|9.52\nSchaan|47.16|9.51\n"}});
    ContentEnumerator::Instance().Clear();
    EXPECT_EQ(GroupNames(u"total"), (Names{u"Schaan", u"Shell", u"Vaduz"}));
}

TEST_F(Enumerator, UsesRussianWordsUnderCodePage1251AndTransliteratesUnder1252) {
    constexpr char16_t kIotifiedA = test::kLetterNoPackTransliterates;
    const std::u16string name = std::u16string(1, kIotifiedA) + u"ma";
    map.AddObject(name, u"улица", map.AddPoint(47.14, 9.52));
    map.Open();
    const test::ScopedTransliteration spelledYa(kIotifiedA, u"Ya");
    ContentEnumerator::Instance().Clear();
    EXPECT_EQ(GroupNames(u"street"), Names{u"Yama"});
    SearchHost::Instance().SetCodePage(1251);
    ContentEnumerator::Instance().Clear();
    EXPECT_EQ(GroupNames(u"улица"), Names{name});
    EXPECT_EQ(ContentEnumerator::BookmarksWord(), u"<закладки>");
    // A transliteration of up to 511 units replaces the name; a longer one leaves it as it is.
    SearchHost::Instance().SetCodePage(1252);
    const std::u16string fits = std::u16string(255, kIotifiedA) + u"x";
    const std::u16string tooLong(256, kIotifiedA);
    ContentEnumerator::Instance().AddEntry(u"511", fits, 0);
    ContentEnumerator::Instance().AddEntry(u"512", tooLong, 0);
    std::u16string ya;
    for (int i = 0; i < 255; ++i)
        ya += u"Ya";
    EXPECT_EQ(GroupNames(u"511"), Names{ya + u"x"});
    EXPECT_EQ(GroupNames(u"512"), Names{tooLong});
}

TEST_F(Enumerator, AddsAndRemovesBookmarkEntriesInTheirGroupAndTotal) {
    map.AddObject(u"Shell", u"Fuel", map.AddPoint(47.14, 9.52));
    map.Open();
    ContentEnumerator& enumerator = ContentEnumerator::Instance();
    enumerator.Clear();
    BookmarkNode* home = map.context.AddBookmark(0.82, 0.166);
    SetMarkName(*home, u"Home");
    const std::u16string_view group = ContentEnumerator::BookmarksWord();
    const i32 n = enumerator.AddEntry(group, u"Home", 0, home);
    ASSERT_GE(n, 0);
    EXPECT_EQ(enumerator.GetContentIndex().Entry(static_cast<u32>(n)).bookmark, home);
    EXPECT_EQ(GroupNames(group), Names{u"Home"});
    EXPECT_EQ(GroupNames(u"total"), (Names{u"Home", u"Shell"}));
    SEngine engine;
    engine.SelectGroup(&enumerator.GetContentIndex(), u"total");
    ASSERT_TRUE(engine.Query(u"hom"));
    EXPECT_EQ(engine.Result().size(), 1u);
    enumerator.RemoveEntry(group, u"HOME");
    EXPECT_EQ(GroupNames(group), Names{});
    EXPECT_EQ(GroupNames(u"total"), Names{u"Shell"});
    enumerator.RemoveEntry(group, u"Nobody");
    EXPECT_EQ(GroupNames(u"total"), Names{u"Shell"});
}

TEST_F(Enumerator, RadiusWindowKeepsWhatLiesNearTheViewCentre) {
    // At 60 degrees, 1000 m span about 0.009 degrees of latitude and 0.018 of longitude.
    map.cell.trueScaleLatitude = map.cell.originLatitude = 60 * kRadiansPerDegree;
    map.cell.secondParameter = 10 * kRadiansPerDegree;
    const u32 near = map.AddObject(u"Near", u"Fuel", map.AddPoint(60.0085, 10.017));
    map.AddObject(u"Far north", u"Fuel", map.AddPoint(60.0095, 10.0));
    map.AddObject(u"Far east", u"Fuel", map.AddPoint(60.0, 10.0185));
    map.Open({{"places",
               "1|Places|1252|S52-C:16|44\nEdge|60.0089|10.0\nOut|60.0|10.019\n"
               "Centre|60.0|10.0\nNowhere|\n"}});
    map.context.SetView(10000, GeoPoint{60 * kRadiansPerDegree, 10 * kRadiansPerDegree},
                        IntPoint{120, 160});
    ContentEnumerator& enumerator = ContentEnumerator::Instance();
    enumerator.Clear();
    enumerator.SetRadius(1000);
    Names kept;
    ASSERT_TRUE(enumerator.LoadLists(u"Fuel", 0, CollectName, &kept));
    EXPECT_EQ(kept, Names{u"Near"});
    kept.clear();
    ASSERT_TRUE(enumerator.LoadLists(u"Places", 1, CollectName, &kept));
    EXPECT_EQ(kept, (Names{u"Centre", u"Edge"}));  // nearest first
    (void)near;
    // No searchable cell: nothing to measure against.
    SearchHost::Instance().SetContext(nullptr);
    EXPECT_FALSE(enumerator.LoadLists(u"Fuel", 0, CollectName, &kept));
}

TEST_F(Enumerator, RadiusWindowNearThePoleWidensNoMoreThanAt85Degrees) {
    // At 89 degrees 1000 m span 0.009 degrees of latitude; the longitude span is taken at 85
    // degrees, 0.103 degrees, not the 0.516 of 89 degrees.
    map.cell.trueScaleLatitude = map.cell.originLatitude = 89 * kRadiansPerDegree;
    map.cell.secondParameter = 10 * kRadiansPerDegree;
    map.Open({{"places",
               "1|Places|1252|S52-C:16|44\nInside|89.0|10.1\nBeyond|89.0|9.7\n"
               "Centre|89.0|10.0\n"}});
    map.context.SetView(10000, GeoPoint{89 * kRadiansPerDegree, 10 * kRadiansPerDegree},
                        IntPoint{120, 160});
    ContentEnumerator& enumerator = ContentEnumerator::Instance();
    enumerator.Clear();
    enumerator.SetRadius(1000);
    Names kept;
    ASSERT_TRUE(enumerator.LoadLists(u"Places", 1, CollectName, &kept));
    EXPECT_EQ(kept, (Names{u"Centre", u"Inside"}));
}

TEST_F(Enumerator, AMapWithoutContentGivesOnlyAnEmptyTotal) {
    map.Open();
    ContentEnumerator::Instance().Clear();
    EXPECT_EQ(GroupKeys(), Names{u"total"});
    EXPECT_TRUE(GroupNames(u"total").empty());
}

}  // namespace
}  // namespace mv
