// The full search's screens and actions on the sample map, driven without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/map/geometry/angle_units.h"
#include "platform/window/window.h"
#include "search/full_search.h"
#include "search/full_search_distance.h"
#include "search/sample_search.h"
#include "search/search_actions.h"
#include "ui/lang/lang_manager.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

using Screen = CFullSearch::Screen;

// Gapetschstrasse 13 in Schaan, as the map's address record places it.
constexpr f64 kHouse13Latitude = 47.163231;
constexpr f64 kHouse13Longitude = 9.505721;

class FullSearch : public ::testing::Test {
protected:
    FullSearch() {
        setenv("MARAVEL_SCREEN", "240x320", 1);
        EXPECT_TRUE(sample.opened);
        dialog.OnInitDialog();
    }
    ~FullSearch() override { unsetenv("MARAVEL_SCREEN"); }

    // Types `text` and takes the first candidate, as a tap on its row does.
    void Pick(std::u16string_view text) {
        VirtKeyboard& keyboard = dialog.GetKeyboard();
        keyboard.SetText(text);
        ASSERT_FALSE(keyboard.GetCandidates().empty()) << platform::Utf16ToUtf8(text);
        keyboard.SetSelection(static_cast<i32>(keyboard.GetCandidates()[0]), 0);
        dialog.FireControl(u"Button_Done");
    }
    // From the first screen to the actions on a street and house.
    void ToHouseActions(std::u16string_view street, std::u16string_view house) {
        dialog.FireControl(u"addr");
        Pick(street);
        ASSERT_EQ(dialog.GetScreen(), Screen::kHouse);
        dialog.GetKeyboard().SetText(house);
        dialog.GetKeyboard().SetSelection(-1, -1);
        dialog.FireControl(u"Button_Done");
        ASSERT_EQ(dialog.GetScreen(), Screen::kAction);
    }
    static f64 Degrees(f64 radians) { return radians * kDegreesPerRadian; }

    test::SampleSearch sample;
    platform::Display display{platform::MakeHeadlessBackend(), {240, 320}};
    CFullSearch dialog{display};
};

TEST_F(FullSearch, DoneOnTheFirstScreenClosesWithoutAResult) {
    ASSERT_EQ(dialog.GetScreen(), Screen::kIndex);
    dialog.FireControl(u"Button_Done");
    EXPECT_TRUE(dialog.Ended());
    EXPECT_EQ(dialog.GetResult().kind, 0);
}

TEST_F(FullSearch, IndexAllBackShowsTheIndexWithOneScreenInTheHistory) {
    dialog.FireControl(u"all");
    EXPECT_EQ(dialog.GetScreen(), Screen::kAll);
    EXPECT_EQ(dialog.GetHistorySize(), 2u);
    dialog.FireControl(u"Button1");
    EXPECT_EQ(dialog.GetScreen(), Screen::kIndex);
    EXPECT_EQ(dialog.GetHistorySize(), 1u);
    dialog.FireControl(u"Button1");
    EXPECT_EQ(dialog.GetHistorySize(), 1u);
    EXPECT_FALSE(dialog.Ended());
}

TEST_F(FullSearch, TheDistanceRowsAndTheRadiusTheyGive) {
    dialog.FireControl(u"place");
    ASSERT_EQ(dialog.GetScreen(), Screen::kPlace);
    dialog.FireControl(u"Hotel");
    ASSERT_EQ(dialog.GetScreen(), Screen::kDistance);
    const LangManager& packs = LangManager::Instance();
    std::vector<std::u16string> expected{std::u16string(packs.Translate(u"@everywhere"))};
    for (const char16_t* number : {u"0.5", u"1", u"2", u"3", u"4", u"5", u"10", u"15", u"20"}) {
        std::u16string row(packs.Translate(u"@within"));
        row.replace(row.find(u"%s"), 2, number);
        expected.push_back(row);
    }
    const ContentIndex& rows = dialog.GetResultList();
    ASSERT_EQ(rows.Count(), expected.size());
    for (u32 n = 0; n < rows.Count(); ++n)
        EXPECT_EQ(rows.Entry(n).Name(), expected[n]) << n;
    EXPECT_EQ(dialog.GetKeyboard().GetSelectedEntryNumber(), 0) << "everywhere selected";

    struct Case {
        const char* what;
        i32 row;
        std::u16string_view typed;
        i32 radius;
    };
    const Case cases[] = {
        {"the 1 km row", 2, u"", 1000},
        {"2.5 typed", -1, u"2.5", 2500},
        {"nothing typed", -1, u"", 0},
    };
    for (const Case& c : cases) {
        VirtKeyboard& keyboard = dialog.GetKeyboard();
        keyboard.SetText(c.typed);
        keyboard.SetSelection(c.row, c.row);
        dialog.FireControl(u"Button_Done");
        EXPECT_EQ(dialog.GetScreen(), Screen::kObject) << c.what;
        EXPECT_EQ(ContentEnumerator::Instance().GetRadius(), c.radius) << c.what;
        dialog.FireControl(u"Button1");
        ASSERT_EQ(dialog.GetScreen(), Screen::kDistance) << c.what;
    }
}

TEST_F(FullSearch, TheTypesMenuListsTypesInCodeUnitOrderWithoutTheStreets) {
    // A type whose name holds a backslash keeps it in the menu.
    ContentEnumerator::OnCountType(u"Hut\\Shelter", 0, &ContentEnumerator::Instance());
    CFullSearch again(display);
    again.OnInitDialog();
    TinyXMLDocument* document = LangManager::Instance().FindDocument(u"menu", u"GeneratedTypes");
    ASSERT_NE(document, nullptr);
    document->CursorToRoot();
    ASSERT_EQ(document->EnterPath(u"\\\\menu:name=GeneratedTypes\\items", 0), kStatusOk);
    std::vector<std::u16string> names;
    for (i32 i = 0; document->EnterPath(u"item", i) == kStatusOk; ++i) {
        names.emplace_back(document->GetAttribute(u"name", u""));
        document->CursorToParent();
    }
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), u"street"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), u"Hotel"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), u"Hut\\Shelter"), 1);
}

TEST_F(FullSearch, AnEmptyHouseLineGoesToTheActionsWithTheStreetAlone) {
    ToHouseActions(u"Gapetschstrasse", u"");
    EXPECT_EQ(dialog.GetChosenEntry().Name(), u"Gapetschstrasse");
    EXPECT_EQ(dialog.GetHouseEntry().a, 0u);
}

TEST_F(FullSearch, ShowOfAStreetWithAHouseEndsAtTheHouseWithItsMark) {
    ToHouseActions(u"Gapetschstrasse", u"13");
    EXPECT_EQ(dialog.GetHouseEntry().Name(), u"13");
    dialog.FireControl(u"Show");
    ASSERT_TRUE(dialog.Ended());
    const FullSearchResult& result = dialog.GetResult();
    EXPECT_EQ(result.kind, kSearchShow);
    EXPECT_NEAR(Degrees(result.first.latitude), kHouse13Latitude, 1e-5);
    EXPECT_NEAR(Degrees(result.first.longitude), kHouse13Longitude, 1e-5);
    EXPECT_EQ(result.first, result.second);
    ASSERT_FALSE(sample.context.marks.empty());
    EXPECT_EQ(GetMarkName(sample.context.marks.front()), u"Gapetschstrasse, 13");
}

TEST_F(FullSearch, ShowOfAStreetAloneSpansItsSegments) {
    ToHouseActions(u"Gapetschstrasse", u"");
    dialog.FireControl(u"Show");
    const FullSearchResult& result = dialog.GetResult();
    EXPECT_EQ(result.kind, kSearchShow);
    EXPECT_NE(result.first, result.second);
    // The house lies within the street's extent.
    EXPECT_GE(Degrees(result.first.latitude), kHouse13Latitude);
    EXPECT_LE(Degrees(result.second.latitude), kHouse13Latitude);
    EXPECT_FALSE(sample.context.marks.empty());
}

TEST_F(FullSearch, BookmarkNamesFollowWhatWasChosen) {
    struct Case {
        const char* what;
        std::u16string_view screen;
        std::u16string_view typed;
        std::u16string_view house;
        std::u16string_view name;
    };
    const Case cases[] = {
        {"a street", u"addr", u"Gapetschstrasse", u"", u"Gapetschstrasse"},
        {"a street and house", u"addr", u"Gapetschstrasse", u"13", u"Gapetschstrasse, 13"},
        {"an object", u"all", u"Landhaus am Giessen", u"", u"Hotel Landhaus am Giessen"},
    };
    for (const Case& c : cases) {
        CFullSearch again(display);
        again.OnInitDialog();
        again.FireControl(c.screen);
        again.GetKeyboard().SetText(c.typed);
        again.GetKeyboard().SetSelection(static_cast<i32>(again.GetKeyboard().GetCandidates()[0]),
                                         0);
        again.FireControl(u"Button_Done");
        if (again.GetScreen() == Screen::kHouse) {
            again.GetKeyboard().SetText(c.house);
            again.GetKeyboard().SetSelection(-1, -1);
            again.FireControl(u"Button_Done");
        }
        ASSERT_EQ(again.GetScreen(), Screen::kAction) << c.what;
        again.FireControl(u"AddToBookmark");
        EXPECT_EQ(again.GetResult().kind, kSearchAddToBookmark) << c.what;
        EXPECT_EQ(again.GetResult().name, c.name) << c.what;
    }
}

TEST_F(FullSearch, BackFromTheActionsRestoresTheAllScreenAsItWas) {
    VirtKeyboard& keyboard = dialog.GetKeyboard();
    // Back from All itself keeps nothing: entering it again starts empty.
    dialog.FireControl(u"all");
    keyboard.SetText(u"Lan");
    dialog.FireControl(u"Button1");
    dialog.FireControl(u"all");
    EXPECT_EQ(keyboard.GetText(), u"");

    keyboard.SetText(u"Lan");
    ASSERT_GE(keyboard.GetCandidates().size(), 3u);
    keyboard.SetSelection(static_cast<i32>(keyboard.GetCandidates()[2]), 2);
    keyboard.SetTopRow(1);
    const i32 entry = keyboard.GetSelectedEntryNumber();
    dialog.FireControl(u"Button_Done");
    ASSERT_NE(dialog.GetScreen(), Screen::kAll);
    dialog.FireControl(u"Button1");
    ASSERT_EQ(dialog.GetScreen(), Screen::kAll);
    EXPECT_EQ(keyboard.GetText(), u"Lan");
    EXPECT_EQ(keyboard.GetSelectedEntryNumber(), entry);
    EXPECT_EQ(keyboard.GetSelectedRow(), 2);
    EXPECT_EQ(keyboard.GetTopRow(), 1);
}

TEST_F(FullSearch, AStreetChosenOnAllGoesToItsHousesWithoutTheAllKeyboard) {
    dialog.FireControl(u"all");
    Pick(u"Gapetschstrasse");
    EXPECT_EQ(dialog.GetScreen(), Screen::kHouse);
    const CFullSearch::ScreenState* street = dialog.FindScreenState(u"street");
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->text, u"");
    EXPECT_GT(dialog.GetResultList().Count(), 10u);
}

TEST_F(FullSearch, ActionsOnEntriesMadeForThem) {
    const std::u16string street(ContentEnumerator::StreetWord());
    const std::u16string bookmarks(ContentEnumerator::BookmarksWord());
    const ContentEntry none(u"", u"", 0, 0, false);
    ContentIndex own;
    own.Append(u"x", u"one", 0, 0, false);
    FullSearchResult result;

    // A single own result is shown as Show shows it.
    const ContentEntry gapetsch(street, u"Gapetschstrasse", 0, 0, false);
    result.kind = kSearchShowAll;
    EXPECT_TRUE(SearchActions(gapetsch, none, own).ShowAllResults(result));
    EXPECT_EQ(result.kind, kSearchShow);

    // A street of no such name gives no route point.
    const ContentEntry nowhere(street, u"Nowhere Lane", 0, 0, false);
    EXPECT_FALSE(SearchActions(nowhere, none, own).SetRoutePoint(result));

    // A bookmark is not bookmarked again.
    BookmarkNode* node = sample.context.AddBookmark(0.8, 0.16);
    ASSERT_NE(node, nullptr);
    SetMarkName(*node, u"Home");
    ContentEntry mark(bookmarks, u"Home", 0, 0, false);
    mark.bookmark = node;
    result = FullSearchResult{};
    EXPECT_FALSE(SearchActions(mark, none, own).AddToBookmarks(result));
    EXPECT_EQ(result.name, u"Home");
    EXPECT_TRUE(SearchActions(mark, none, own).ShowResult(result));
    EXPECT_TRUE(node->shown);

    // An entry whose bookmark has gone is read as none.
    BookmarkNode gone;
    mark.bookmark = &gone;
    EXPECT_FALSE(SearchActions(mark, none, own).ShowResult(result));
    EXPECT_FALSE(SearchActions(mark, none, own).SetRoutePoint(result));
}

TEST_F(FullSearch, ARestoredStateTakesItsModeBeforeItsText) {
    dialog.FireControl(u"all");
    VirtKeyboard& keyboard = dialog.GetKeyboard();
    keyboard.SetT9Mode(true);
    // "526" in T9 is "Lan".
    keyboard.SetText(u"526");
    const std::size_t t9Candidates = keyboard.GetCandidates().size();
    ASSERT_GT(t9Candidates, 0u);
    keyboard.SetSelection(static_cast<i32>(keyboard.GetCandidates()[0]), 0);
    dialog.FireControl(u"Button_Done");
    dialog.FireControl(u"Button1");
    ASSERT_EQ(dialog.GetScreen(), Screen::kAll);
    EXPECT_TRUE(keyboard.GetT9Mode());
    EXPECT_EQ(keyboard.GetCandidates().size(), t9Candidates);
}

TEST(FullSearchDistance, WithinTakesTheNumberAtItsFirstPlaceholderOnly) {
    struct Case {
        std::u16string_view format;
        i32 metres;
        std::u16string_view row;
    };
    const Case cases[] = {
        {u"within %s km", 500, u"within 0.5 km"},
        {u"within %s km", 15000, u"within 15 km"},
        {u"%n %d %s %s 100%", 2000, u"%n %d 2 %s 100%"},
        {u"no number", 1000, u"no number"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithinRowText(c.format, c.metres), c.row) << platform::Utf16ToUtf8(c.format);
}

TEST(FullSearchDistance, ATypedRadiusIsHeldWithinTheEarth) {
    struct Case {
        std::u16string_view typed;
        i32 metres;
    };
    const Case cases[] = {
        {u"2.5", 2500}, {u"", 0},        {u"abc", 0},          {u"-3", 0},
        {u"inf", 0},    {u"nan", 0},     {u"1e300", 20000000}, {u"20001", 20000000},
        {u"0.0019", 1}, {u" 7km", 7000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedSearchRadius(c.typed), c.metres) << platform::Utf16ToUtf8(c.typed);
}

}  // namespace
}  // namespace mv
