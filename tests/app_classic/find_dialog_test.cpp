// The older edition's Find dialog worked as the user works it, on a small map of its own: its
// kinds, the list following the typed name, the house box, the actions and the last search.
#include "app/dialogs/classic/find_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/resources/classic/find_templates.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/shell/ui_code_page.h"
#include "classic/find/find_type.h"
#include "core/map/geometry/angle_units.h"
#include "platform/settings/settings_store.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"
#include "support/find_map.h"
#include "support/golden_image.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace mv::classic {
namespace {

namespace ids = find_dialog;
using platform::Dialog;
using Step = std::function<void(Dialog&)>;

struct FindRun {
    i32 result = 0;
    FindAction action = FindAction::Cancel;
    GeoPoint first, second;
};

// The items of a list or a drop-down list, text and data.
std::vector<std::pair<std::u16string, i64>> Items(Dialog& dialog, u32 id) {
    std::vector<std::pair<std::u16string, i64>> items;
    for (i32 i = 0; i < dialog.ComboCount(id); ++i) {
        const std::optional<platform::ComboItem> item = dialog.GetComboItem(id, i);
        items.emplace_back(item->text, item->data);
    }
    return items;
}

std::u16string SelectedText(Dialog& dialog, u32 id) {
    const std::optional<platform::ComboItem> item =
        dialog.GetComboItem(id, dialog.ComboSelection(id));
    return item ? item->text : u"(none)";
}

// Chooses the item of `id` whose text is `text`, as a tap in its list does.
Step Choose(u32 id, std::u16string text) {
    return [id, text](Dialog& dialog) {
        const i32 index = dialog.FindItemExact(id, -1, text);
        ASSERT_GE(index, 0) << platform::Utf16ToUtf8(text);
        dialog.SetControl(id, platform::Utf8ToUtf16(std::to_string(index)));
    };
}
Step Type(std::u16string text) {
    return [text](Dialog& dialog) { dialog.SetControl(ids::kQuery, text); };
}
Step Drop(u32 id) {
    return [id](Dialog& dialog) { dialog.DropList(id); };
}

class FindDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUiCodePage(kEnglishCodePage);
        ASSERT_TRUE(fixture.Open());
    }
    void TearDown() override {
        SetUiCodePage(kEnglishCodePage);
        platform::ClearMessageBoxAnswers();
    }

    // Runs Find with `steps` played in its loop, each on the running dialog; the loop is then
    // out of input, which cancels a dialog still open.
    FindRun Run(std::vector<Step> steps, u32 templateId = kEnglishFindTemplateId) {
        std::size_t next = 0;
        display->SetModalFeed([&] {
            if (next == steps.size()) return false;
            if (Dialog* dialog = platform::InnermostDialog()) steps[next](*dialog);
            ++next;
            display->PumpMessages();
            return true;
        });
        FindDlg find(templateId, map.context, [this] { return centre; });
        FindRun run;
        run.result = find.DoModal();
        display->SetModalFeed({});
        run.action = find.GetChosenObject(run.first, run.second);
        return run;
    }
    std::u16string KeptFindType() {
        return store.GetString(kSettingsSection, kFindTypeSetting, u"");
    }

    test::TempDir folder;
    platform::SettingsStore store{folder.path() / "maravel.settings"};
    ProgramSettingsScope scope{store};
    test::FindMap fixture;
    test::ListMap& map = fixture.map;
    // Made again for another screen.
    std::unique_ptr<platform::Display> display = std::make_unique<platform::Display>(
        platform::MakeHeadlessBackend(), platform::Size{240, 320});
    GeoPoint centre{47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree};
};

TEST_F(FindDialogTest, OpensOnTheBookmarksWithItsKindsAndActions) {
    std::vector<std::pair<std::u16string, i64>> kinds, actions, houses;
    std::u16string group, type;
    const FindRun run = Run({[&](Dialog& dialog) {
        kinds = Items(dialog, ids::kType);
        actions = Items(dialog, ids::kAction);
        houses = Items(dialog, ids::kHouse);
        group = dialog.GetDlgItemText(ids::kHouseGroup);
        type = SelectedText(dialog, ids::kType);
    }});
    // Objects typed "#" and "улица" are the streets; a list named as a type takes its place.
    EXPECT_EQ(kinds, (std::vector<std::pair<std::u16string, i64>>{{u"<bookmarks>", 0},
                                                                  {u"Cafes", 1},
                                                                  {u"church", 0},
                                                                  {u"churchyard", 2},
                                                                  {u"street", 0}}));
    EXPECT_EQ(type, u"<bookmarks>");
    ASSERT_EQ(actions.size(), 5u);
    EXPECT_EQ(actions[2].first, u"Highlight All");
    EXPECT_EQ(houses, (std::vector<std::pair<std::u16string, i64>>{{u"", 0}}));
    EXPECT_EQ(group, u"Within");
    EXPECT_EQ(run.result, static_cast<i32>(platform::kIdCancel));
    EXPECT_EQ(run.action, FindAction::Cancel);
    EXPECT_EQ(run.first.latitude, kNoHeading);
}

TEST_F(FindDialogTest, TheListFollowsTheTypedNameAndTheActionFollowsTheList) {
    fixture.AddBookmark(u"Hotel", 47.15, 9.53);
    struct Seen {
        i32 selection;
        std::u16string action;
    };
    std::vector<Seen> seen;
    const Step look = [&](Dialog& dialog) {
        seen.push_back({dialog.ComboSelection(ids::kResults), SelectedText(dialog, ids::kAction)});
    };
    Run({Type(u"h"), look, Type(u"hx"), look, Type(u"ho"), look, Choose(ids::kAction, u"Cancel"),
         Type(u"hom"), look});
    ASSERT_EQ(seen.size(), 4u);
    // "Home" and "Hotel" both begin with "h": the search starts after the first item.
    EXPECT_EQ(seen[0].selection, 1);
    EXPECT_EQ(seen[0].action, u"Highlight");
    EXPECT_EQ(seen[1].selection, -1);
    EXPECT_EQ(seen[1].action, u"Cancel");
    EXPECT_EQ(seen[2].selection, 1);
    EXPECT_EQ(seen[2].action, u"Highlight");
    // Choosing Cancel made it the last action, which a match brings back.
    EXPECT_EQ(seen[3].selection, 0);
    EXPECT_EQ(seen[3].action, u"Cancel");
}

TEST_F(FindDialogTest, TheHouseBoxListsHousesOfTheStreetOrRadii) {
    const struct {
        i32 codePage;
        std::u16string kind;
        std::vector<Step> before;
        std::vector<std::pair<std::u16string, i64>> items;
        std::u16string group;
    } cases[] = {
        // Code-unit order, each with its place in the record; the text that runs off is none.
        {kEnglishCodePage,
         u"street",
         {Type(u"Main")},
         {{u"", 0}, {u"10", 1}, {u"1a", 3}, {u"2", 2}, {u"é", 4}},
         u"No."},
        // No street chosen: only the empty item.
        {kEnglishCodePage, u"street", {}, {{u"", 0}}, u"No."},
        {kEnglishCodePage,
         u"church",
         {},
         {{u"", 0},
          {u"0.5 km", 500},
          {u"1 km", 1000},
          {u"2 km", 2000},
          {u"3 km", 3000},
          {u"4 km", 4000},
          {u"5 km", 5000},
          {u"10 km", 10000},
          {u"15 km", 15000},
          {u"20 km", 20000}},
         u"Within"},
        {kRussianCodePage,
         u"улица",
         {Type(u"Main")},
         {{u"", 0}, {u"10", 1}, {u"1a", 3}, {u"2", 2}, {u"é", 4}},
         u"№"},
    };
    for (const auto& c : cases) {
        SetUiCodePage(c.codePage);
        std::vector<std::pair<std::u16string, i64>> items;
        std::u16string group;
        std::vector<Step> steps{Choose(ids::kType, c.kind)};
        steps.insert(steps.end(), c.before.begin(), c.before.end());
        steps.push_back(Drop(ids::kHouse));
        steps.push_back([&](Dialog& dialog) {
            items = Items(dialog, ids::kHouse);
            group = dialog.GetDlgItemText(ids::kHouseGroup);
        });
        Run(steps,
            c.codePage == kRussianCodePage ? kRussianFindTemplateId : kEnglishFindTemplateId);
        EXPECT_EQ(items, c.items) << platform::Utf16ToUtf8(c.kind);
        EXPECT_EQ(group, c.group) << platform::Utf16ToUtf8(c.kind);
    }
}

TEST_F(FindDialogTest, ARadiusListsWhatLiesAroundTheCentre) {
    std::vector<std::pair<std::u16string, i64>> within, far;
    Run({Choose(ids::kType, u"Cafes"), Drop(ids::kHouse), Choose(ids::kHouse, u"1 km"),
         [&](Dialog& dialog) { within = Items(dialog, ids::kResults); }});
    centre = {47.2 * kRadiansPerDegree, 9.52 * kRadiansPerDegree};
    Run({Choose(ids::kType, u"Cafes"), Drop(ids::kHouse), Choose(ids::kHouse, u"1 km"),
         [&](Dialog& dialog) { far = Items(dialog, ids::kResults); }});
    EXPECT_EQ(within, (std::vector<std::pair<std::u16string, i64>>{{u"Cafe Main Square 5", 1}}));
    EXPECT_EQ(far, (std::vector<std::pair<std::u16string, i64>>{{u"Far Cafe", 3}}));
}

TEST_F(FindDialogTest, HighlightOfAStreetMarksItsObjectsAndAHouse) {
    FindRun run =
        Run({Choose(ids::kType, u"street"), Type(u"Main"), Choose(ids::kAction, u"Highlight")});
    EXPECT_EQ(run.result, static_cast<i32>(platform::kIdOk));
    EXPECT_EQ(run.action, FindAction::Highlight);
    EXPECT_EQ(map.context.marks.size(), 3u);
    EXPECT_NEAR(run.first.latitude * kDegreesPerRadian, 47.143, 1e-4);
    EXPECT_NEAR(run.first.longitude * kDegreesPerRadian, 9.52, 1e-4);
    EXPECT_NEAR(run.second.latitude * kDegreesPerRadian, 47.14, 1e-4);
    EXPECT_NEAR(run.second.longitude * kDegreesPerRadian, 9.523, 1e-4);
    EXPECT_EQ(KeptFindType(), u"street|Main");

    // The last search brings the street back, selected; the house box then has its houses.
    run = Run({Drop(ids::kHouse), Choose(ids::kHouse, u"10"), Choose(ids::kAction, u"Highlight")});
    EXPECT_EQ(run.action, FindAction::Highlight);
    EXPECT_EQ(map.context.marks.size(), 4u);
    EXPECT_EQ(*map.context.marks.front().name, u"Main, 10");
    EXPECT_EQ(run.first, run.second);
    EXPECT_NEAR(run.first.latitude * kDegreesPerRadian, 47.1411, 1e-5);
}

TEST_F(FindDialogTest, SettingAStreetAsFinishAsksWhetherToHighlightIt) {
    const struct {
        i32 answer;
        i32 result;
        FindAction action;
        std::size_t marks;
    } cases[] = {
        {platform::kMessageBoxAnswerYes, platform::kIdOk, FindAction::Highlight, 3},
        {platform::kMessageBoxAnswerNo, platform::kIdOk, FindAction::Cancel, 0},
        // The dialog stays open; the end of input then cancels it, and nothing is carried out.
        {platform::kMessageBoxAnswerCancel, platform::kIdCancel, FindAction::Cancel, 0},
    };
    for (const auto& c : cases) {
        map.context.ClearMarks();
        platform::QueueMessageBoxAnswer(c.answer);
        const FindRun run = Run(
            {Choose(ids::kType, u"street"), Type(u"Main"), Choose(ids::kAction, u"Set as Finish")});
        EXPECT_EQ(run.result, c.result) << c.answer;
        EXPECT_EQ(run.action, c.action) << c.answer;
        EXPECT_EQ(map.context.marks.size(), c.marks) << c.answer;
    }
}

TEST_F(FindDialogTest, ActionsChosenWithoutAResult) {
    // Set as Start without a result does nothing; the dialog stays open until cancelled.
    FindRun run = Run({Choose(ids::kType, u"church"), Choose(ids::kAction, u"Set as Start")});
    EXPECT_EQ(run.result, static_cast<i32>(platform::kIdCancel));
    EXPECT_EQ(run.action, FindAction::Cancel);
    // Highlight All without a selection is carried out.
    run = Run({Choose(ids::kType, u"church"), Choose(ids::kAction, u"Highlight All")});
    EXPECT_EQ(run.action, FindAction::HighlightAll);
    EXPECT_EQ(map.context.marks.size(), 2u);
    EXPECT_NEAR(run.first.latitude * kDegreesPerRadian, 47.16, 1e-5);
    EXPECT_NEAR(run.second.latitude * kDegreesPerRadian, 47.1405, 1e-5);
    EXPECT_EQ(KeptFindType(), u"church");
    // Highlight with nothing selected (OK itself) closes with action 0 and keeps the search.
    run = Run({Choose(ids::kType, u"Cafes"), [](Dialog& dialog) {
                   dialog.SetComboSelection(ids::kAction, 1);
                   dialog.Command(platform::kIdOk);
               }});
    EXPECT_EQ(run.result, static_cast<i32>(platform::kIdOk));
    EXPECT_EQ(run.action, FindAction::Cancel);
    EXPECT_EQ(KeptFindType(), u"church");
}

TEST_F(FindDialogTest, HighlightAllOfOneEntryIsHighlightOfIt) {
    const FindRun run =
        Run({Choose(ids::kType, u"churchyard"), Choose(ids::kAction, u"Highlight All")});
    EXPECT_EQ(run.action, FindAction::Highlight);
    ASSERT_EQ(map.context.marks.size(), 1u);
    EXPECT_EQ(*map.context.marks.front().name, u"S52-2:16:7|Chapel");
    EXPECT_EQ(run.first, run.second);
    EXPECT_EQ(KeptFindType(), u"churchyard|Chapel");
}

TEST_F(FindDialogTest, ADoubleTapCarriesOutTheLastActionOnAListPlace) {
    const FindRun run =
        Run({Choose(ids::kType, u"Cafes"), [](Dialog& dialog) {
                 dialog.DoubleTap(ids::kResults,
                                  dialog.FindItemExact(ids::kResults, -1, u"Cafe Main Square 5"));
             }});
    EXPECT_EQ(run.action, FindAction::Highlight);
    ASSERT_EQ(map.context.marks.size(), 1u);
    EXPECT_EQ(*map.context.marks.front().name, u"S52-2:16:12|Cafe");
    EXPECT_NEAR(run.first.latitude * kDegreesPerRadian, 47.1401, 1e-9);
    EXPECT_EQ(KeptFindType(), u"Cafes|Cafe Main Square 5");
}

TEST_F(FindDialogTest, TheLastSearchRestoresItsKindAndName) {
    const struct {
        std::u16string kept;
        std::u16string kind;
        std::u16string query;
        std::u16string selected;
    } cases[] = {
        {u"CHURCH|St. Florin", u"church", u"St. Florin", u"St. Florin"},
        // Only the rest after a second bar is the query.
        {u"Cafes|Cafe|Far", u"Cafes", u"Far", u"Far Cafe"},
        {u"gone|Main", u"<bookmarks>", u"", u"(none)"},
        {u"*", u"<bookmarks>", u"", u"(none)"},
    };
    for (const auto& c : cases) {
        store.SetString(kSettingsSection, kFindTypeSetting, c.kept);
        std::u16string kind, query, selected;
        Run({[&](Dialog& dialog) {
            kind = SelectedText(dialog, ids::kType);
            query = dialog.GetDlgItemText(ids::kQuery);
            selected = SelectedText(dialog, ids::kResults);
        }});
        EXPECT_EQ(kind, c.kind) << platform::Utf16ToUtf8(c.kept);
        EXPECT_EQ(query, c.query) << platform::Utf16ToUtf8(c.kept);
        EXPECT_EQ(selected, c.selected) << platform::Utf16ToUtf8(c.kept);
    }
}

TEST_F(FindDialogTest, LooksAsBeforeInEnglishAndRussianOnBothScreens) {
    const struct {
        platform::Size screen;
        const char* dpi;
        i32 codePage;
        std::string golden;
    } cases[] = {
        {{240, 320}, "96", kEnglishCodePage, "classic_find_240x320_en"},
        {{240, 320}, "96", kRussianCodePage, "classic_find_240x320_ru"},
        {{480, 640}, "192", kEnglishCodePage, "classic_find_480x640_192dpi_en"},
        {{480, 640}, "192", kRussianCodePage, "classic_find_480x640_192dpi_ru"},
    };
    for (const auto& c : cases) {
        const test::ScopedEnv resolution("MARAVEL_DPI", std::string(c.dpi));
        display.reset();
        display = std::make_unique<platform::Display>(platform::MakeHeadlessBackend(), c.screen);
        SetUiCodePage(c.codePage);
        const bool russian = c.codePage == kRussianCodePage;
        Run({Choose(ids::kType, russian ? u"улица" : u"street"), Type(u"Main"),
             [&](Dialog&) {
                 display->PumpMessages();
                 EXPECT_TRUE(test::MatchesGolden(display->GetScreen().Pixels(), MARAVEL_GOLDEN_DIR,
                                                 c.golden));
             }},
            russian ? kRussianFindTemplateId : kEnglishFindTemplateId);
    }
}

}  // namespace
}  // namespace mv::classic
