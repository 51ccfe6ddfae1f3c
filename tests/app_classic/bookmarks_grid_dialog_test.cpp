// The older bookmarks dialog on a headless screen: its pages, its taps, deletion, renaming, the
// keys, the bookmark it opens on, its images in both languages, and the command that runs it.
#include "app/dialogs/classic/bookmarks_grid_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/classic/classic_bookmarks_command.h"
#include "app/resources/classic/bookmarks_grid_templates.h"
#include "app/settings/program_settings.h"
#include "app/shell/classic/clocked_prompt_sound.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"
#include "core/map/geometry/angle_units.h"
#include "platform/device/power_notifications.h"
#include "platform/settings/settings_store.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"
#include "platform/window/window_message.h"
#include "support/golden_image.h"
#include "support/keyboard_keys.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace mv::classic {
namespace {

using Piece = std::function<void()>;

std::u16string PlaceName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Place %02d", number);
    return platform::Utf8ToUtf16(name);
}

// A context with `count` bookmarks "Place 01" up, added in reverse so that only the dialog's
// sort puts them in order, and a screen on which the dialog runs, its loop fed a piece at a time.
class BookmarksDialogTest : public testing::Test {
protected:
    void AddPlaces(int count, const std::vector<std::u16string>& names = {}) {
        for (int number = count; number >= 1; --number) {
            BookmarkNode* bookmark =
                context_.AddBookmark(0.8 + number * 1e-4, 0.16 + number * 1e-4);
            ASSERT_NE(bookmark, nullptr);
            SetMarkName(*bookmark, names.empty() ? PlaceName(number) : names[number - 1]);
        }
    }
    BookmarkNode* Named(std::u16string_view name) {
        for (BookmarkNode& bookmark : context_.bookmarks) {
            if (GetMarkName(bookmark) == name) return &bookmark;
        }
        return nullptr;
    }
    // Runs `run` with `pieces` as its modal loops' input, each followed by what it brings.
    i32 Feed(std::vector<Piece> pieces, const std::function<i32()>& run) {
        std::size_t next = 0;
        display_->SetModalFeed([&] {
            if (next == pieces.size()) return false;
            pieces[next++]();
            display_->PumpMessages();
            return true;
        });
        const i32 result = run();
        display_->SetModalFeed({});
        return result;
    }
    i32 Run(CBookMarksDlg& dialog, std::vector<Piece> pieces) {
        return Feed(std::move(pieces), [&] { return dialog.DoModal(&display_->MainWindow()); });
    }
    // The grid's buttons as they show: their texts, of the shown ones only.
    static std::vector<std::string> Grid() {
        std::vector<std::string> shown;
        platform::Dialog* dialog = platform::InnermostDialog();
        for (u32 id = kGridFirstButton; id < kGridFirstButton + kGridButtons; ++id) {
            const platform::Window* button = dialog->GetDlgItem(id);
            if (button->IsVisible()) shown.push_back(platform::Utf16ToUtf8(button->Text()));
        }
        return shown;
    }
    static std::vector<std::string> Places(int from, int to) {
        std::vector<std::string> names;
        for (int number = from; number <= to; ++number)
            names.push_back(platform::Utf16ToUtf8(PlaceName(number)));
        return names;
    }
    static std::vector<std::string> Joined(std::vector<std::string> before,
                                           const std::vector<std::string>& places,
                                           std::vector<std::string> after) {
        before.insert(before.end(), places.begin(), places.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    }
    static Piece Press(u32 id) {
        return [id] { EXPECT_TRUE(platform::PressDialogControl(id)) << id; };
    }
    Piece Key(u32 key) {
        return [this, key] { test::PressKeyOfKeyboard(*display_, key); };
    }
    u32 Focused() const {
        const platform::Window* focus = display_->Focus();
        return focus != nullptr ? focus->ControlId() : 0;
    }

    test::ManualClock clock_;
    test::TempDir folder_;
    platform::SettingsStore store_{folder_.path() / "maravel.settings"};
    ProgramSettingsScope scope_{store_};
    platform::PowerNotifications power_;
    AppContext context_{power_, std::make_unique<ClockedPromptSound>()};
    std::unique_ptr<platform::Display> display_ = MakeScreen({240, 320});

    static std::unique_ptr<platform::Display> MakeScreen(platform::Size size) {
        return std::make_unique<platform::Display>(platform::MakeHeadlessBackend(), size);
    }
};

TEST_F(BookmarksDialogTest, TwentyFiveBookmarksPageNineThenEightThenTheRest) {
    AddPlaces(25);
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
    std::vector<std::vector<std::string>> pages;
    const Piece look = [&] { pages.push_back(Grid()); };
    const i32 result = Run(dialog, {look, Press(1079), look, Press(1079), look, Press(1070), look,
                                    Press(kBookmarksClose)});
    EXPECT_EQ(result, platform::kIdOk);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(dialog.Shape(), (GridShape{2, 7, 10}));
    EXPECT_EQ(pages[0], Joined({}, Places(1, 9), {">>"}));
    EXPECT_EQ(pages[1], Joined({"<<"}, Places(10, 17), {">>"}));
    EXPECT_EQ(pages[2], Joined({"<<"}, Places(18, 25), {})) << "the last slot hidden";
    EXPECT_EQ(pages[3], pages[1]);
    EXPECT_FALSE(dialog.IsModified());
}

TEST_F(BookmarksDialogTest, ExactlyTenFillTheGridWithoutPaging) {
    AddPlaces(10);
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
    std::vector<std::string> grid;
    Run(dialog, {[&] { grid = Grid(); }});
    EXPECT_EQ(grid, Places(1, 10));
}

TEST_F(BookmarksDialogTest, ASecondTapOrADoubleTapMakesTheBookmarkTheFinish) {
    const struct {
        const char* way;
        std::vector<Piece> taps;
    } cases[] = {
        {"a second tap", {Press(1072), Press(1072)}},
        {"a double tap", {[] { platform::InnermostDialog()->DoubleTap(1072, 0); }}},
        {"Finish", {Press(1072), Press(kBookmarksFinish)}},
    };
    AddPlaces(5);
    for (const auto& c : cases) {
        context_.ClearRoute();
        CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
        EXPECT_EQ(Run(dialog, c.taps), kBookmarksBecameFinish) << c.way;
        GeoPoint finish;
        ASSERT_TRUE(context_.GetRouteFinish(&finish)) << c.way;
        EXPECT_NEAR(finish.latitude, Named(PlaceName(3))->latitude, 1e-6) << c.way;
        EXPECT_FALSE(context_.GetRouteStart(nullptr)) << c.way;
    }
}

TEST_F(BookmarksDialogTest, StartMakesTheBookmarkTheStartAndShowShowsIt) {
    AddPlaces(3);
    CBookMarksDlg start(kEnglishBookmarksGridTemplate, context_, nullptr);
    EXPECT_EQ(Run(start, {Press(1071), Press(kBookmarksStart)}), kBookmarksBecameStart);
    GeoPoint at;
    ASSERT_TRUE(context_.GetRouteStart(&at));
    EXPECT_NEAR(at.latitude, Named(PlaceName(2))->latitude, 1e-6);

    context_.AddMark(0.8, 0.16, u"found");
    CBookMarksDlg show(kEnglishBookmarksGridTemplate, context_, nullptr);
    EXPECT_EQ(Run(show, {Press(1071), Press(kBookmarksShow)}), platform::kIdOk);
    EXPECT_TRUE(Named(PlaceName(2))->shown);
    EXPECT_TRUE(context_.marks.empty()) << "the marks cleared";
}

TEST_F(BookmarksDialogTest, DeletingSoThatOneIsLeftOnALaterPageGoesBackAPage) {
    AddPlaces(11);
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
    std::vector<std::string> before;
    std::vector<std::string> after;
    u32 focused = 0;
    const i32 result =
        Run(dialog, {Press(1079), [&] { before = Grid(); }, Press(1071),
                     [] { platform::QueueMessageBoxAnswer(platform::kMessageBoxAnswerYes); },
                     Press(kBookmarksDelete),
                     [&] {
                         after = Grid();
                         focused = Focused();
                     }});
    EXPECT_EQ(result, platform::kIdCancel);
    EXPECT_EQ(before, Joined({"<<"}, Places(10, 11), {}));
    EXPECT_EQ(after, Joined({}, Places(1, 9), Places(11, 11)));
    EXPECT_EQ(dialog.PageStart(), 0);
    EXPECT_EQ(dialog.SelectedButton(), 1079);
    EXPECT_EQ(focused, 1079u);
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(context_.bookmarks.size(), 10u);
    EXPECT_EQ(Named(PlaceName(10)), nullptr);
}

TEST_F(BookmarksDialogTest, ADeletionAnsweredNoChangesNothing) {
    AddPlaces(3);
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
    std::vector<std::string> after;
    Run(dialog,
        {Press(1071), [] { platform::QueueMessageBoxAnswer(platform::kMessageBoxAnswerNo); },
         Press(kBookmarksDelete), [&] { after = Grid(); }});
    EXPECT_EQ(after, Places(1, 3));
    EXPECT_FALSE(dialog.IsModified());
    EXPECT_EQ(context_.bookmarks.size(), 3u);
}

TEST_F(BookmarksDialogTest, ARenameTypedAndEnteredRenamesInPlace) {
    AddPlaces(3);
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
    std::u16string opened;
    std::vector<std::string> after;
    // The first bookmark is selected as the dialog opens.
    Run(dialog, {Press(kBookmarksRename), [&] { opened = dialog.RenameEdit()->Text(); }, Key('Z'),
                 Key(platform::key::kEnter), [&] { after = Grid(); }});
    EXPECT_EQ(opened, PlaceName(1));
    EXPECT_FALSE(dialog.Renaming());
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(GetMarkName(*dialog.SortedBookmarks()[0]), u"z");
    EXPECT_EQ(after, Joined({"z"}, Places(2, 3), {})) << "not sorted again";
}

TEST_F(BookmarksDialogTest, TheRenameEditHoldsWhatTheFileKeeps) {
    AddPlaces(1);
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
    std::vector<Piece> pieces{Press(kBookmarksRename)};
    for (std::size_t i = 0; i < kMaxBookmarkName + 20; ++i)
        pieces.push_back(Key('A'));
    pieces.push_back(Key(platform::key::kEnter));
    Run(dialog, pieces);
    EXPECT_EQ(GetMarkName(context_.bookmarks.front()), std::u16string(kMaxBookmarkName, u'a'));
}

// The keys leave the edit as the window goes, which ends the rename with what was typed.
TEST_F(BookmarksDialogTest, ClosedDuringARenameItKeepsWhatWasTypedAndShowsTheBarsAgain) {
    AddPlaces(2);
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
    bool hidden = false;
    const i32 result = Run(dialog, {Press(kBookmarksRename), Key('Z'),
                                    [&] { hidden = !display_->TaskBar().IsVisible(); }});
    EXPECT_EQ(result, platform::kIdCancel);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(display_->TaskBar().IsVisible());
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_NE(Named(u"z"), nullptr);
}

TEST_F(BookmarksDialogTest, ABookmarkJustAddedOpensOnItsPageInTheRenameEdit) {
    AddPlaces(25);
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, Named(PlaceName(12)));
    std::u16string editing;
    const i32 result = Run(dialog, {[&] {
                                        editing = dialog.RenameEdit()->Text();
                                        EXPECT_EQ(display_->Focus(), dialog.RenameEdit());
                                    },
                                    Key(platform::key::kEnter), Press(kBookmarksClose)});
    EXPECT_EQ(result, platform::kIdOk);
    EXPECT_EQ(editing, PlaceName(12));
    EXPECT_EQ(dialog.PageStart(), 8);
    EXPECT_EQ(dialog.SelectedButton(), 1073);
    EXPECT_TRUE(dialog.IsModified()) << "saved even when nothing was typed";
}

TEST_F(BookmarksDialogTest, EnterPressesTheFocusedButtonAndTheArrowsMoveTheFocus) {
    AddPlaces(5);
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
    std::vector<u32> focus;
    const Piece look = [&] { focus.push_back(Focused()); };
    const i32 result =
        Run(dialog, {look, Key(platform::key::kDown), look, Key(platform::key::kDown),
                     Key(platform::key::kDown), look, Key(platform::key::kUp), look,
                     Key(platform::key::kEnter), Key(platform::key::kEnter)});
    EXPECT_EQ(focus, (std::vector<u32>{1070, 1072, kBookmarksStart, 1074}));
    EXPECT_EQ(result, kBookmarksBecameFinish) << "Enter twice on the fifth bookmark";
    GeoPoint finish;
    ASSERT_TRUE(context_.GetRouteFinish(&finish));
    EXPECT_NEAR(finish.latitude, Named(PlaceName(5))->latitude, 1e-6);
}

TEST_F(BookmarksDialogTest, WithoutBookmarksOnlyCloseIsLeft) {
    CBookMarksDlg dialog(kEnglishBookmarksGridTemplate, context_, nullptr);
    std::vector<std::string> grid;
    std::vector<bool> enabled;
    std::vector<u32> focused;
    Run(dialog, {[&] {
                     focused.push_back(Focused());
                     grid = Grid();
                     platform::Dialog* shown = platform::InnermostDialog();
                     for (const u32 id : kCommandOrder)
                         enabled.push_back(shown->IsDlgItemEnabled(id));
                 },
                 Key(platform::key::kDown), [&] { focused.push_back(Focused()); }});
    EXPECT_EQ(grid, std::vector<std::string>{});
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(focused, (std::vector<u32>{kBookmarksClose, kBookmarksClose}));
    EXPECT_EQ(dialog.PageStart(), -1);
}

TEST_F(BookmarksDialogTest, IsDrawnAsItsGoldenImagesShow) {
    const std::vector<std::u16string> russian{
        u"Дом",    u"Работа", u"Вадуц, ратуша",         u"Замок",    u"Музей", u"Аптека",
        u"Вокзал", u"Парк",   u"Достопримечательности", u"Больница", u"Рынок", u"Стадион"};
    const struct {
        const char* golden;
        i32 codePage;
        platform::Size screen;
        const char* dpi;
    } cases[] = {
        {"classic_bookmarks_301_240x320", kEnglishCodePage, {240, 320}, "96"},
        {"classic_bookmarks_233_240x320", kRussianCodePage, {240, 320}, "96"},
        {"classic_bookmarks_301_480x640", kEnglishCodePage, {480, 640}, "192"},
        {"classic_bookmarks_233_480x640", kRussianCodePage, {480, 640}, "192"},
    };
    const i32 kept = UiCodePage();
    for (const auto& c : cases) {
        const test::ScopedEnv dpi("MARAVEL_DPI", c.dpi);
        display_.reset();
        display_ = MakeScreen(c.screen);
        context_.bookmarks.clear();
        AddPlaces(12, c.codePage == kRussianCodePage ? russian : std::vector<std::u16string>{});
        SetUiCodePage(c.codePage);
        CBookMarksDlg dialog(BookmarksGridTemplateFor(c.codePage), context_, nullptr);
        Run(dialog, {Press(1072), [&] {
                         EXPECT_TRUE(test::MatchesGolden(display_->GetScreen().Pixels(),
                                                         MARAVEL_GOLDEN_DIR, c.golden))
                             << c.golden;
                     }});
    }
    SetUiCodePage(kept);
}

TEST_F(BookmarksDialogTest, TheCommandWritesTheChangedBookmarksAndTellsWhenItCannot) {
    AddPlaces(3);
    std::vector<std::string> told;
    platform::SetMessageBoxObserver(
        [&](std::u16string_view text, u32, i32) { told.push_back(platform::Utf16ToUtf8(text)); });
    const auto command = [this] {
        return RunBookmarksDialog(context_, &display_->MainWindow(), nullptr);
    };
    {
        const test::ScopedEnv home("MARAVEL_HOME", folder_.path().string());
        EXPECT_EQ(Feed({Press(kBookmarksRename), Key('Q'), Key(platform::key::kEnter),
                        Press(kBookmarksClose)},
                       command),
                  platform::kIdOk);
        EXPECT_EQ(told, std::vector<std::string>{});
        AppContext reread{power_, std::make_unique<ClockedPromptSound>()};
        ASSERT_EQ(reread.LoadBookmarks(folder_.path() / "bookmarks.dat"), 1);
        std::vector<std::u16string> names;
        for (const BookmarkNode& bookmark : reread.bookmarks)
            names.emplace_back(GetMarkName(bookmark));
        // Read back newest first, as the file was written.
        EXPECT_EQ(names, (std::vector<std::u16string>{PlaceName(3), PlaceName(2), u"q"}));
    }
    const test::ScopedEnv missing("MARAVEL_HOME", (folder_.path() / "missing").string());
    Feed({Press(1071), [] { platform::QueueMessageBoxAnswer(platform::kMessageBoxAnswerYes); },
          Press(kBookmarksDelete), Press(kBookmarksClose)},
         command);
    platform::SetMessageBoxObserver(nullptr);
    const std::string path = (folder_.path() / "missing" / "bookmarks.dat").string();
    // "q" now sorts last.
    EXPECT_EQ(told, (std::vector<std::string>{"Delete <Place 03>?", "Cannot save <" + path + ">"}));
}

TEST_F(BookmarksDialogTest, TheCommandTellsARouteItCannotFind) {
    AddPlaces(2);
    // No map is open: no route can be found from the start to a bookmark.
    context_.SetRouteStart(0.8, 0.16, kNoHeading);
    std::vector<std::string> told;
    platform::SetMessageBoxObserver(
        [&](std::u16string_view text, u32, i32) { told.push_back(platform::Utf16ToUtf8(text)); });
    const test::ScopedEnv home("MARAVEL_HOME", folder_.path().string());
    EXPECT_EQ(
        Feed({Press(1071), Press(kBookmarksFinish)},
             [this] { return RunBookmarksDialog(context_, &display_->MainWindow(), nullptr); }),
        kBookmarksBecameFinish);
    platform::SetMessageBoxObserver(nullptr);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "Cannot find route");
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "bookmarks.dat")) << "nothing changed";
}

}  // namespace
}  // namespace mv::classic
