#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/time/manual_clock.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "support/notice_dialog.h"

namespace mv::platform {
namespace {

using Kind = DialogControl::Kind;

constexpr u32 kSorted = 20;
constexpr u32 kPlain = 21;
// Tall enough for four rows of 16 pixels inside its frame.
const DialogTemplate kLists{
    .id = 310,
    .caption = u"Lists",
    .size = {210, 200},
    .controls = {DialogControl{Kind::kList, kSorted, Rect{4, 0, 200, 66}, u"",
                               DialogIcon::kApplication, kStyleSorted},
                 DialogControl{Kind::kList, kPlain, Rect{4, 80, 200, 146}, u"",
                               DialogIcon::kApplication, 0},
                 DialogControl{Kind::kButton, kIdOk, Rect{4, 160, 100, 180}, u"OK",
                               DialogIcon::kApplication, 0}},
};

using test::ControlNotice;

// The dialog, its plain list's items numbered by tens.
struct ListDialog : test::NoticeDialog {
    ListDialog() : NoticeDialog(kLists) {}
    void AddPlain(const std::vector<std::u16string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            dialog.AddComboItem(kPlain, texts[i], static_cast<i64>(i) * 10);
    }
    // Row `shownRow` counted from the top row shown.
    void TapRow(u32 id, i32 shownRow) { TapAt(id, 20, 1 + 16 * shownRow + 8); }
};

std::vector<std::u16string> Texts(Dialog& dialog, u32 id) {
    std::vector<std::u16string> texts;
    for (i32 i = 0; i < dialog.ComboCount(id); ++i)
        texts.push_back(dialog.GetComboItem(id, i)->text);
    return texts;
}

TEST(ListBox, ASortedBoxKeepsItsItemsInTheListCollationAndItsSelectionOnItsItem) {
    ListDialog lists;
    Dialog& dialog = lists.dialog;
    EXPECT_EQ(dialog.AddComboItem(kSorted, u"vaduz", 1), 0);
    dialog.SetComboSelection(kSorted, 0);
    EXPECT_EQ(dialog.AddComboItem(kSorted, u"Balzers", 2), 0);
    EXPECT_EQ(dialog.AddComboItem(kSorted, u"<bookmarks>", 3), 0);
    EXPECT_EQ(dialog.AddComboItem(kSorted, u"7 Days", 4), 1);
    EXPECT_EQ(dialog.AddComboItem(kSorted, u"Schaan", 5), 3);
    EXPECT_EQ(
        Texts(dialog, kSorted),
        (std::vector<std::u16string>{u"<bookmarks>", u"7 Days", u"Balzers", u"Schaan", u"vaduz"}));
    EXPECT_EQ(dialog.ComboSelection(kSorted), 4);
    EXPECT_EQ(dialog.GetComboItem(kSorted, 4)->data, 1);
    // An unsorted box keeps the order of adding.
    lists.AddPlain({u"vaduz", u"Balzers"});
    EXPECT_EQ(Texts(dialog, kPlain), (std::vector<std::u16string>{u"vaduz", u"Balzers"}));
}

TEST(ListBox, FindsByPrefixOrWholeTextAfterAnIndexWrappingRound) {
    ListDialog lists;
    lists.AddPlain({u"Alpha", u"beta", u"Bravo", u"alps"});
    const struct {
        const char* what;
        i32 after;
        std::u16string text;
        i32 prefixFound;
        i32 exactFound;
    } cases[] = {
        {"from the start", -1, u"AL", 0, -1}, {"after the first match", 0, u"al", 3, -1},
        {"wrapping round", 3, u"al", 0, -1},  {"the only one, after itself", 1, u"BETA", 1, 1},
        {"a capital prefix", 1, u"b", 2, -1}, {"an index beyond the list", 9, u"beta", 1, 1},
        {"no item", -1, u"x", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lists.dialog.FindItemStartingWith(kPlain, c.after, c.text), c.prefixFound)
            << c.what;
        EXPECT_EQ(lists.dialog.FindItemExact(kPlain, c.after, c.text), c.exactFound) << c.what;
    }
    EXPECT_EQ(lists.dialog.FindItemStartingWith(99, -1, u""), -1);
}

TEST(ListBox, TapsSelectAndASecondQuickTapOnTheRowIsADoubleTap) {
    ManualClock clock;
    ListDialog lists;
    lists.AddPlain({u"zero", u"one", u"two"});
    lists.TapRow(kPlain, 1);
    clock.ticks += 400;
    lists.TapRow(kPlain, 1);
    clock.ticks += 600;
    lists.TapRow(kPlain, 1);
    clock.ticks += 100;
    lists.TapRow(kPlain, 2);
    // Below the last item.
    lists.TapRow(kPlain, 3);
    EXPECT_EQ(lists.dialog.ComboSelection(kPlain), 2);
    EXPECT_EQ(lists.notices,
              (std::vector<ControlNotice>{
                  {kPlain, kLbnSelChange}, {kPlain, kLbnDblClk}, {kPlain, kLbnSelChange}}));
}

TEST(ListBox, KeysStepTheSelectionOfTheTappedBoxAndScrollIt) {
    ListDialog lists;
    lists.AddPlain({u"0", u"1", u"2", u"3", u"4", u"5"});
    lists.TapRow(kPlain, 2);
    for (int i = 0; i < 3; ++i)
        lists.Key(key::kDown);
    EXPECT_EQ(lists.dialog.ComboSelection(kPlain), 5);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 2);
    lists.Key(key::kDown);
    EXPECT_EQ(lists.notices.size(), 4u);
    for (int i = 0; i < 4; ++i)
        lists.Key(key::kUp);
    EXPECT_EQ(lists.dialog.ComboSelection(kPlain), 1);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 1);
    // Enter still reaches the dialog.
    lists.Key(key::kEnter);
    EXPECT_TRUE(lists.dialog.Ended());
    EXPECT_EQ(lists.dialog.Result(), static_cast<i32>(kIdOk));
}

TEST(ListBox, TheScrollBarPagesAndTheTopIndexStaysWithinTheItems) {
    ListDialog lists;
    lists.AddPlain({u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"});
    const i32 bar = 196 - 6;
    lists.TapAt(kPlain, bar, 60);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 4);
    lists.TapAt(kPlain, bar, 60);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 6);
    lists.TapAt(kPlain, bar, 5);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 2);
    EXPECT_TRUE(lists.notices.empty());
    lists.dialog.SetTopIndex(kPlain, -3);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 0);
    lists.dialog.SetTopIndex(kPlain, 40);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 6);
    lists.dialog.SetComboSelection(kPlain, 1);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 1);
    // The row shown first is the top item.
    lists.TapRow(kPlain, 0);
    EXPECT_EQ(lists.dialog.ComboSelection(kPlain), 1);
    lists.TapRow(kPlain, 1);
    EXPECT_EQ(lists.dialog.ComboSelection(kPlain), 2);
    // Rows deleted below the top bring it back as far as the rest fill the box.
    lists.dialog.SetTopIndex(kPlain, 6);
    for (int i = 0; i < 4; ++i)
        lists.dialog.DeleteComboItem(kPlain, 0);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 2);
    lists.dialog.ClearComboItems(kPlain);
    EXPECT_EQ(lists.dialog.TopIndex(kPlain), 0);
}

TEST(ListBox, SetSelectsARowTellingTheDialogAndTheReportShowsTheSelectedText) {
    ListDialog lists;
    lists.AddPlain({u"zero", u"one"});
    EXPECT_TRUE(lists.dialog.SetControl(kPlain, u"1"));
    EXPECT_TRUE(lists.dialog.SetControl(kPlain, u"2"));
    EXPECT_EQ(lists.notices, (std::vector<ControlNotice>{{kPlain, kLbnSelChange}}));
    const DialogControlReport report = lists.dialog.Report()[1];
    EXPECT_EQ(report.kind, Kind::kList);
    EXPECT_EQ(report.selection, 1);
    EXPECT_EQ(report.text, u"one");
    EXPECT_EQ(report.items.size(), 2u);
}

}  // namespace
}  // namespace mv::platform
