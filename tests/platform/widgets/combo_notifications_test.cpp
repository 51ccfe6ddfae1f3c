#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "support/notice_dialog.h"

namespace mv::platform {
namespace {

using Kind = DialogControl::Kind;

constexpr u32 kTold = 30;
constexpr u32 kQuiet = 31;
constexpr u32 kRows = 32;

const DialogTemplate kCombos{
    .id = 330,
    .caption = u"Combos",
    .size = {210, 160},
    .controls = {DialogControl{Kind::kCombo,
                               kTold,
                               {4, 0, 200, 18},
                               u"",
                               DialogIcon::kApplication,
                               kStyleNotify | kStyleSorted},
                 DialogControl{
                     Kind::kCombo, kQuiet, {4, 30, 200, 48}, u"", DialogIcon::kApplication, 0},
                 DialogControl{
                     Kind::kList, kRows, {4, 60, 200, 100}, u"", DialogIcon::kApplication, 0},
                 DialogControl{
                     Kind::kButton, kIdOk, {4, 110, 100, 130}, u"OK", DialogIcon::kApplication, 0}},
};

using test::ControlNotice;

// The dialog, each control holding "street" and "House" as they were added.
struct ComboDialog : test::NoticeDialog {
    ComboDialog() : NoticeDialog(kCombos) {
        for (u32 id : {kTold, kQuiet, kRows}) {
            dialog.AddComboItem(id, u"street", 1);
            dialog.AddComboItem(id, u"House", 2);
        }
    }
};

TEST(ComboNotifications, ANotifyingComboTellsOfItsDropAndTheChoiceMadeInIt) {
    const struct {
        const char* what;
        void (*work)(ComboDialog&);
        std::vector<ControlNotice> told;
    } cases[] = {
        {"a tap on a notifying combo, its list left without a choice",
         [](ComboDialog& c) { c.Tap(kTold); },
         {{kTold, kCbnDropDown}}},
        {"a tap on a quiet combo, its list left without a choice",
         [](ComboDialog& c) { c.Tap(kQuiet); },
         {}},
        {"set on a notifying combo",
         [](ComboDialog& c) { c.dialog.SetControl(kTold, u"1"); },
         {{kTold, kCbnSelChange}, {kTold, kCbnSelEndOk}}},
        {"a drop of either combo",
         [](ComboDialog& c) {
             c.dialog.DropList(kTold);
             c.dialog.DropList(kQuiet);
         },
         {{kTold, kCbnDropDown}, {kQuiet, kCbnDropDown}}},
        {"a drop of a list box", [](ComboDialog& c) { c.dialog.DropList(kRows); }, {}},
        {"a drop of a disabled combo",
         [](ComboDialog& c) {
             c.dialog.EnableDlgItem(kTold, false);
             c.dialog.DropList(kTold);
         },
         {}},
        {"a double tap on OK, which leaves the dialog open",
         [](ComboDialog& c) { c.dialog.DoubleTap(kIdOk, 0); },
         {{kIdOk, kBnDblClk}}},
        {"a double tap on a row",
         [](ComboDialog& c) { c.dialog.DoubleTap(kRows, 1); },
         {{kRows, kLbnSelChange}, {kRows, kLbnDblClk}}},
        {"a double tap beyond the rows", [](ComboDialog& c) { c.dialog.DoubleTap(kRows, 2); }, {}},
    };
    for (const auto& c : cases) {
        ComboDialog combos;
        c.work(combos);
        EXPECT_EQ(combos.notices, c.told) << c.what;
        EXPECT_FALSE(combos.dialog.Ended()) << c.what;
    }
}

TEST(ComboNotifications, ASortedComboFindsItsItemsByTheirWholeTextIgnoringCase) {
    ComboDialog combos;
    EXPECT_EQ(combos.dialog.GetComboItem(kTold, 0)->text, u"House");
    EXPECT_EQ(combos.dialog.FindItemExact(kTold, -1, u"STREET"), 1);
    EXPECT_EQ(combos.dialog.FindItemExact(kTold, -1, u"stree"), -1);
    EXPECT_EQ(combos.dialog.GetComboItem(kQuiet, 0)->text, u"street");
}

TEST(ComboNotifications, DropsAndDoubleTapsReachThePageShownInside) {
    ComboDialog outer;
    ComboDialog page;
    outer.dialog.ShowInside(&page.dialog);
    EXPECT_FALSE(outer.dialog.DropList(99));
    EXPECT_FALSE(outer.dialog.DoubleTap(99, 0));
    const DialogTemplate none{.id = 1, .caption = u"Empty", .size = {100, 100}, .controls = {}};
    Dialog bare(outer.display, none, {});
    bare.ShowInside(&page.dialog);
    EXPECT_TRUE(bare.DropList(kTold));
    EXPECT_TRUE(bare.DoubleTap(kRows, 0));
    EXPECT_EQ(page.notices,
              (std::vector<ControlNotice>{
                  {kTold, kCbnDropDown}, {kRows, kLbnSelChange}, {kRows, kLbnDblClk}}));
}

}  // namespace
}  // namespace mv::platform
