// The search over the sample map that the build makes, with the keyboard pack it ships.
#include <gtest/gtest.h>

#include "core/map/geometry/angle_units.h"
#include "lists/list_file.h"
#include "sample_search.h"
#include "search/open_map_lists.h"
#include "search/search_engine.h"

namespace mv {
namespace {

using Names = std::vector<std::u16string>;

class SampleMapSearch : public ::testing::Test {
protected:
    // The first `count` names of the answer to `text` in `group`.
    Names Find(std::u16string_view group, std::u16string_view text, bool t9 = false,
               std::size_t count = 3) {
        SEngine engine;
        engine.SetT9Mode(t9);
        EXPECT_TRUE(engine.SelectGroup(&Content(), group));
        EXPECT_TRUE(engine.Query(text));
        Names names;
        for (const u32 n : engine.Result().first(std::min(count, engine.Result().size())))
            names.emplace_back(Content().Entry(n).Name());
        return names;
    }
    ContentIndex& Content() { return ContentEnumerator::Instance().GetContentIndex(); }

    test::SampleSearch sample;
};

TEST_F(SampleMapSearch, TheShippedPackGivesEveryLayoutTheirKeysAndTransliteration) {
    for (const std::u16string_view layout :
         {u"alpha-eng", u"alpha-eng-cap", u"alpha-ru", u"alpha-ru-cap"})
        EXPECT_TRUE(LangManager::Instance().HasLayout(layout));
    EXPECT_EQ(GetT9KeyMap().Convert(u"Städtle"), u"7823853");
    EXPECT_EQ(GetT9KeyMap().Convert(u"ÉCOLE"), u"32653");
    EXPECT_EQ(GetT9KeyMap().Convert(u"Вадуц"), u"22367");
    std::u16string latin;
    ASSERT_TRUE(LangManager::Instance().Transliterate(u"Щёлково Жуковка", latin, 511));
    EXPECT_EQ(latin, u"Shchelkovo Zhukovka");
}

TEST_F(SampleMapSearch, FindsStreetsPlacesPeaksAndFuelStations) {
    ASSERT_TRUE(sample.opened);
    EXPECT_EQ(Find(u"street", u"städtle", false, 1), Names{u"Städtle"});
    EXPECT_EQ(Find(u"street", u"7823853", true, 1), Names{u"Städtle"});
    EXPECT_EQ(Find(u"Places", u"vaduz"), Names{u"Vaduz"});
    EXPECT_EQ(Find(u"Peaks", u"galinakopf"), Names{u"Galinakopf 2198 m"});
    EXPECT_EQ(Find(u"Fuel", u"shell"), Names{u"Shell"});
    EXPECT_EQ(Find(u"total", u"galina 2198"), Names{u"Galinakopf 2198 m"});
    // Every street is one entry of the street group, with the street's lowest feature number.
    const ContentGroup& streets = *Content().FindGroup(u"street");
    EXPECT_GT(streets.size(), 500u);
    const ContentGroup& total = *Content().FindGroup(u"total");
    EXPECT_GT(total.size(), streets.size() + 100);
}

TEST_F(SampleMapSearch, ReadsTheHousesOfImPardielInNaturalOrder) {
    const ContentGroup& streets = *Content().FindGroup(u"street");
    const auto street = std::find_if(streets.begin(), streets.end(), [&](u32 n) {
        return Content().Entry(n).Name() == u"Im Pardiel";
    });
    ASSERT_NE(street, streets.end());
    Names numbers;
    for (u32 house = 1;; ++house) {
        const std::optional<House> found = ReadAddress(Content().Entry(*street).a, house);
        if (!found) break;
        numbers.push_back(found->number);
        EXPECT_NEAR(found->position.latitude, 47.165 * kRadiansPerDegree, 0.0001);
    }
    ASSERT_GT(numbers.size(), 10u);
    EXPECT_EQ(numbers.front(), u"1");
    EXPECT_LT(std::find(numbers.begin(), numbers.end(), u"61"),
              std::find(numbers.begin(), numbers.end(), u"61a"));
}

}  // namespace
}  // namespace mv
