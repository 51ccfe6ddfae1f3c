// The bookmarks dialog over a map context's bookmarks, with the packs that ship beside the
// program, driven by the pen at its controls.
#include "search/bookmarks_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_loop.h"
#include "platform/text/text.h"
#include "platform/widgets/controls/dialog_template.h"
#include "platform/widgets/dialogs/message_box.h"
#include "search/content_enumerator.h"
#include "search/search_host.h"
#include "search_fixture.h"
#include "ui/menus/menu_name_escape.h"

namespace mv {
namespace {

using Action = std::function<void(CBMarksDlg&)>;

class BookmarksDialogTest : public ::testing::Test, protected test::DialogLoop {
protected:
    BookmarksDialogTest() {
        SearchHost::Instance().SetCodePage(1252);
        SearchHost::Instance().SetContext(&map.context);
        host.setRouteStart = [this](f64 latitude, f64 longitude, f64 course) {
            starts.push_back({latitude, longitude});
            courses.push_back(course);
        };
        host.setRouteFinish = [this](f64 latitude, f64 longitude) {
            finishes.push_back({latitude, longitude});
        };
    }
    ~BookmarksDialogTest() override { platform::ClearMessageBoxAnswers(); }

    BookmarkNode* Add(std::u16string_view name, f64 latitude = 0.82, f64 longitude = 0.166) {
        BookmarkNode* node = map.context.AddBookmark(latitude, longitude);
        if (!name.empty()) SetMarkName(*node, name);
        return node;
    }
    // Opens the dialog and runs each action in its loop, one a script line; the dialog is
    // cancelled after the last unless an action ended it.
    void Run(const std::vector<Action>& actions, BookmarkNode* initial = nullptr,
             bool searchMode = false) {
        dialog.emplace(display, initial, searchMode, false, host);
        std::vector<std::function<void()>> steps;
        for (const Action& action : actions)
            steps.push_back([this, action] { action(*dialog); });
        Play([this] { return dialog->DoModal(); }, [this] { return dialog->Ended(); }, steps);
    }
    static void Tap(CBMarksDlg& d, AdvancedMenu& menu, std::u16string_view name) {
        const MenuControl* control = menu.FindControl(name);
        ASSERT_NE(control, nullptr) << platform::Utf16ToUtf8(name);
        const platform::Rect r = control->GetRect();
        d.OnLButtonDown((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        d.OnLButtonUp((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static Action TapList(std::u16string_view name) {
        return [name](CBMarksDlg& d) { Tap(d, d.GetListMenu(), name); };
    }
    static Action TapFrame(std::u16string_view name) {
        return [name](CBMarksDlg& d) { Tap(d, d.GetFrameMenu(), name); };
    }
    static Action Rename(std::u16string_view text) {
        return [text](CBMarksDlg& d) {
            d.GetNameKeyboard().SetText(text);
            Tap(d, d.GetNameKeyboard(), u"Button_Done");
        };
    }
    std::vector<std::u16string> Names() const {
        std::vector<std::u16string> names;
        for (const BookmarkNode& node : map.context.bookmarks)
            names.emplace_back(GetMarkName(node));
        return names;
    }

    test::SearchMap map;
    BookmarksDialogHost host;
    std::optional<CBMarksDlg> dialog;
    std::vector<GeoPoint> starts;
    std::vector<f64> courses;
    std::vector<GeoPoint> finishes;
};

TEST_F(BookmarksDialogTest, TheActionButtonsTakeAThirdOfTheScreenAtLeastAHundredPixels) {
    for (const auto& [height, band] :
         std::vector<std::pair<i32, i32>>{{240, 100}, {320, 100}, {400, 125}, {640, 200}}) {
        EXPECT_EQ(CBMarksDlg::LowerBandHeight(height), band) << height;
    }
}

TEST_F(BookmarksDialogTest, ListsTheBookmarksByNameOverTheActionButtons) {
    Add(u"Zoo");
    Add(u"bakery");
    Add(u"");
    Run({[](CBMarksDlg& d) {
        std::vector<std::u16string> shown;
        for (const auto& control : d.GetListMenu().GetControls())
            shown.push_back(control->GetName());
        EXPECT_EQ(shown, (std::vector<std::u16string>{u"...", u"bakery", u"Zoo"}));
        EXPECT_EQ(d.GetListMenu().GetLoadRect().bottom, 220);
        EXPECT_EQ(d.GetFrameMenu().GetLoadRect().top, 220);
        EXPECT_EQ(&d.StylusMenu(), &d.GetListMenu());
        EXPECT_EQ(d.GetState(), CBMarksDlg::kChoosing);
    }});
}

TEST_F(BookmarksDialogTest, WithoutBookmarksTheActionButtonsTakeTheKeys) {
    Run({[](CBMarksDlg& d) {
        EXPECT_TRUE(d.GetListMenu().GetControls().empty());
        EXPECT_EQ(d.GetActiveMenu(), &d.GetFrameMenu());
    }});
    EXPECT_EQ(result, static_cast<i32>(platform::kIdCancel));
}

TEST_F(BookmarksDialogTest, ABackslashInANameStaysInTheControlsName) {
    Add(u"C:\\Maps\\home");
    Run({[](CBMarksDlg& d) {
        ASSERT_EQ(d.GetListMenu().GetControls().size(), 1u);
        EXPECT_EQ(d.GetListMenu().GetControls()[0]->GetName(), u"C:\\Maps\\home");
    }});
    EXPECT_EQ(EscapeMenuName(u"a\\b"), u"a\\\\b");
}

TEST_F(BookmarksDialogTest, AnUnnamedInitialBookmarkIsSelectedAndRenamedFromAnEmptyLine) {
    Add(u"Alpha");
    BookmarkNode* added = Add(u"");
    Run({[](CBMarksDlg& d) {
             EXPECT_EQ(d.GetState(), CBMarksDlg::kEditingName);
             EXPECT_EQ(d.GetNameKeyboard().GetText(), u"");
             EXPECT_EQ(&d.StylusMenu(), &d.GetNameKeyboard());
         },
         Rename(u"Garage")},
        added);
    EXPECT_EQ(GetMarkName(*added), u"Garage");
    ASSERT_TRUE(dialog->IsChanged());
}

TEST_F(BookmarksDialogTest, RenamingChangesTheBookmarkAndItsSearchEntryOrNothingForTheSameText) {
    struct Case {
        const char* what;
        std::u16string typed;
        bool changed;
    };
    for (const Case& c : {Case{"new name", u"Home", true}, Case{"same name", u"Work", false}}) {
        map.context.bookmarks.clear();
        ContentEnumerator& enumerator = ContentEnumerator::Instance();
        enumerator.Clear();
        BookmarkNode* work = Add(u"Work");
        Run({TapFrame(u"edit"),
             [](CBMarksDlg& d) {
                 EXPECT_EQ(d.GetState(), CBMarksDlg::kEditingName);
                 EXPECT_EQ(d.GetNameKeyboard().GetText(), u"Work");
             },
             Rename(c.typed),
             [&](CBMarksDlg& d) {
                 EXPECT_EQ(d.GetState(), CBMarksDlg::kChoosing) << c.what;
                 ASSERT_NE(d.GetListMenu().GetCurrentControl(), nullptr) << c.what;
                 EXPECT_EQ(d.GetListMenu().GetCurrentControl()->GetName(), c.typed) << c.what;
             },
             TapFrame(u"close")});
        EXPECT_EQ(result, static_cast<i32>(platform::kIdOk)) << c.what;
        EXPECT_EQ(dialog->IsChanged(), c.changed) << c.what;
        EXPECT_EQ(GetMarkName(*work), c.typed) << c.what;
        const ContentIndex& index = enumerator.GetContentIndex();
        const ContentGroup* group = index.FindGroup(ContentEnumerator::BookmarksWord());
        const bool entered = group != nullptr && group->size() == 1 &&
                             index.Entry((*group)[0]).Name() == c.typed &&
                             index.Entry((*group)[0]).bookmark == work;
        EXPECT_EQ(entered, c.changed) << c.what;
    }
}

TEST_F(BookmarksDialogTest, ASecondTapOnTheSelectedBookmarkRoutesToIt) {
    Add(u"Alpha", 0.8, 0.1);
    Add(u"Beta", 0.81, 0.11);
    // The first bookmark is selected from the start: Beta needs two taps.
    Run({TapList(u"Beta"),
         [this](CBMarksDlg& d) {
             EXPECT_FALSE(d.Ended());
             EXPECT_TRUE(finishes.empty());
         },
         TapList(u"Beta")});
    EXPECT_EQ(result, kBookmarksRoutedTo);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0], (GeoPoint{0.81, 0.11}));
    EXPECT_EQ(dialog->GetResultPoint(), (GeoPoint{0.81, 0.11}));
}

TEST_F(BookmarksDialogTest, RoutingFromABookmarkGivesNoCourse) {
    Add(u"Alpha", 0.8, 0.1);
    Run({TapFrame(u"start")});
    EXPECT_EQ(result, kBookmarksRoutedFrom);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (GeoPoint{0.8, 0.1}));
    EXPECT_EQ(courses[0], kNoHeading);
}

TEST_F(BookmarksDialogTest, DeletingAsksAndOnOkTakesTheBookmarkAndItsEntry) {
    for (const i32 answer : {platform::kMessageBoxAnswerCancel, platform::kMessageBoxAnswerOk}) {
        map.context.bookmarks.clear();
        ContentEnumerator& enumerator = ContentEnumerator::Instance();
        enumerator.Clear();
        BookmarkNode* older = Add(u"Same");
        BookmarkNode* newer = Add(u"Same");
        for (BookmarkNode* node : {older, newer})
            enumerator.AddEntry(ContentEnumerator::BookmarksWord(), u"Same", 0, node);
        platform::QueueMessageBoxAnswer(answer);
        const BookmarkNode* gone = nullptr;
        Run({[&gone](CBMarksDlg& d) { gone = d.GetSelectedBookmark(); }, TapFrame(u"delete")});
        ASSERT_NE(gone, nullptr);
        // Of two bookmarks of one name, the entry of the other stays.
        const BookmarkNode* kept = gone == older ? newer : older;
        const bool deleted = answer == platform::kMessageBoxAnswerOk;
        EXPECT_EQ(map.context.bookmarks.size(), deleted ? 1u : 2u);
        EXPECT_EQ(dialog->IsChanged(), deleted);
        const ContentIndex& index = enumerator.GetContentIndex();
        const ContentGroup* group = index.FindGroup(ContentEnumerator::BookmarksWord());
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->size(), deleted ? 1u : 2u);
        if (deleted) {
            EXPECT_EQ(index.Entry((*group)[0]).bookmark, kept);
        }
        EXPECT_EQ(dialog->GetSortedBookmarks().size(), map.context.bookmarks.size());
    }
}

TEST_F(BookmarksDialogTest, AnEntryWhoseBookmarkWasDeletedHasNone) {
    BookmarkNode* node = Add(u"Gone");
    ContentEntry entry(u"k", u"Gone", 0, 0, false);
    entry.bookmark = node;
    EXPECT_EQ(ContentEnumerator::ListedBookmark(entry), node);
    map.context.RemoveBookmark(node);
    EXPECT_EQ(ContentEnumerator::ListedBookmark(entry), nullptr);
}

TEST_F(BookmarksDialogTest, InSearchModeButtonOneLeavesWithTheBackFlag) {
    Add(u"Alpha");
    Run({[](CBMarksDlg& d) {
             EXPECT_EQ(&d.StylusMenu(), &d.GetSearchKeyboard());
             EXPECT_EQ(d.GetSearchKeyboard().GetCandidates().size(), 1u);
         },
         [](CBMarksDlg& d) { Tap(d, d.GetSearchKeyboard(), u"Button1"); }},
        nullptr, true);
    EXPECT_EQ(result, static_cast<i32>(platform::kIdOk));
    EXPECT_TRUE(dialog->GetBackFlag());
}

TEST_F(BookmarksDialogTest, InSearchModeADeletionEndsTheDialog) {
    Add(u"Alpha");
    platform::QueueMessageBoxAnswer(platform::kMessageBoxAnswerOk);
    Run({[](CBMarksDlg& d) {
             d.GetSearchKeyboard().SetSelection(0, 0);
             Tap(d, d.GetSearchKeyboard(), u"Button_Done");
             EXPECT_EQ(d.GetState(), CBMarksDlg::kActions);
         },
         [](CBMarksDlg& d) { Tap(d, d.GetActionMenu(), u"delete"); }},
        nullptr, true);
    EXPECT_EQ(result, static_cast<i32>(platform::kIdOk));
    EXPECT_TRUE(dialog->IsChanged());
    EXPECT_TRUE(map.context.bookmarks.empty());
}

}  // namespace
}  // namespace mv
