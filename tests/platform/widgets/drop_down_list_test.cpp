// The dropped list of a drop-down list: where it lies, and how its items are reached by taps and
// keys and chosen or left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "platform/widgets/lists/drop_down_list.h"
#include "support/golden_image.h"
#include "support/notice_dialog.h"

namespace mv::platform {
namespace {

using Kind = DialogControl::Kind;
using test::ControlNotice;

constexpr u32 kShort = 40;
constexpr u32 kLong = 41;
constexpr i32 kLongCount = 30;

// At 96 dots per inch a row is 16 pixels and the frame 1 pixel.
constexpr i32 kRow = 16;

TEST(DroppedListRect, LiesBelowAboveOrOnTheRoomierSideScrolling) {
    const Rect screen{0, 0, 240, 320};
    const struct {
        const char* what;
        Rect anchor;
        i32 count;
        Rect placed;
    } cases[] = {
        {"three items below", {10, 100, 110, 118}, 3, {10, 118, 110, 118 + 3 * kRow + 2}},
        {"no items: one empty row", {10, 100, 110, 118}, 0, {10, 118, 110, 118 + kRow + 2}},
        {"too few rows below: above", {10, 260, 110, 278}, 5, {10, 260 - 5 * kRow - 2, 110, 260}},
        {"room for exactly the rows below: below",
         {10, 220, 110, 320 - 5 * kRow - 2},
         5,
         {10, 320 - 5 * kRow - 2, 110, 320}},
        {"as little room above as below: the rows that fit below",
         {10, 150, 110, 170},
         20,
         {10, 170, 110, 170 + 9 * kRow + 2}},
        {"room on neither side: the rows that fit below",
         {10, 100, 110, 118},
         20,
         {10, 118, 110, 118 + 12 * kRow + 2}},
        {"room on neither side: the rows that fit above",
         {10, 200, 110, 218},
         20,
         {10, 200 - 12 * kRow - 2, 110, 200}},
        {"a control past the right edge is pulled in", {200, 10, 300, 28}, 2, {140, 28, 240, 62}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DroppedListRect(c.anchor, c.count, screen), c.placed) << c.what;
}

const DialogTemplate kDropDownLists{
    .id = 341,
    .caption = u"Lists",
    .size = {220, 240},
    .controls =
        {DialogControl{
             Kind::kCombo, kShort, {4, 4, 200, 22}, u"", DialogIcon::kApplication, kStyleNotify},
         DialogControl{Kind::kCombo, kLong, {4, 30, 200, 48}, u"", DialogIcon::kApplication, 0},
         DialogControl{
             Kind::kButton, kIdOk, {4, 200, 100, 220}, u"OK", DialogIcon::kApplication, 0}},
};

// The dialog with "zero", "one", "two" in its short list (item 0 selected) and "item 0" ..
// "item 29" in its long one; `input` is played, one piece at a time, into each list it drops.
struct ListsDialog : test::NoticeDialog {
    ListsDialog() : NoticeDialog(kDropDownLists) {
        for (const char16_t* text : {u"zero", u"one", u"two"})
            dialog.AddComboItem(kShort, text, 0);
        dialog.SetComboSelection(kShort, 0);
        for (i32 i = 0; i < kLongCount; ++i) {
            const std::string text = "item " + std::to_string(i);
            dialog.AddComboItem(kLong, std::u16string(text.begin(), text.end()), i);
        }
        display.PumpMessages();
    }
    ~ListsDialog() { display.SetModalFeed({}); }

    // Taps control `id`, and plays `input` into the list it drops.
    void Drop(u32 id, std::vector<std::function<void()>> input) {
        std::size_t next = 0;
        display.SetModalFeed([this, input = std::move(input), next]() mutable {
            if (next == input.size()) return false;
            input[next++]();
            display.PumpMessages();
            return true;
        });
        Tap(id);
    }
    // A tap at the screen point (x, y).
    std::function<void()> TapScreen(i32 x, i32 y) {
        return [this, x, y] {
            display.InjectInput(Message{.kind = MessageKind::kStylusDown, .x = x, .y = y});
            display.InjectInput(Message{.kind = MessageKind::kStylusUp, .x = x, .y = y});
        };
    }
    // A tap on row `row` of the list dropped below control `id` (the rows shown from the first).
    std::function<void()> TapRow(u32 id, i32 row) {
        const Rect combo = dialog.GetDlgItem(id)->ScreenRect();
        return TapScreen(combo.left + 20, combo.bottom + 1 + row * kRow + kRow / 2);
    }
    std::function<void()> Press(u32 code) {
        return [this, code] {
            display.InjectInput(Message{.kind = MessageKind::kKeyDown, .key = code});
        };
    }
    // The screen's pixels as they show then, kept in `kept`.
    std::function<void()> Shot(std::vector<u16>& kept) {
        return [this, &kept] {
            const Bitmap16& screen = display.GetScreen().Pixels();
            kept.assign(screen.pixels,
                        screen.pixels + static_cast<std::size_t>(screen.width) * screen.height);
        };
    }
};

TEST(DropDownList, ATapChoosesAnItemAndATapBesideOrEscapeLeavesTheSelection) {
    const struct {
        const char* what;
        std::function<std::vector<std::function<void()>>(ListsDialog&)> input;
        i32 selected;
        std::vector<ControlNotice> told;
    } cases[] = {
        {"a tap on the third item",
         [](ListsDialog& d) { return std::vector{d.TapRow(kShort, 2)}; },
         2,
         {{kShort, kCbnDropDown}, {kShort, kCbnSelChange}, {kShort, kCbnSelEndOk}}},
        {"Down, Down and Action",
         [](ListsDialog& d) {
             return std::vector{d.Press(key::kDown), d.Press(key::kDown), d.Press(key::kEnter)};
         },
         2,
         {{kShort, kCbnDropDown}, {kShort, kCbnSelChange}, {kShort, kCbnSelEndOk}}},
        {"Down, Up and Action choose the item that was selected",
         [](ListsDialog& d) {
             return std::vector{d.Press(key::kDown), d.Press(key::kUp), d.Press(key::kEnter)};
         },
         0,
         {{kShort, kCbnDropDown}, {kShort, kCbnSelChange}, {kShort, kCbnSelEndOk}}},
        {"a tap beside the list, on the OK button",
         [](ListsDialog& d) {
             const Rect ok = d.dialog.GetDlgItem(kIdOk)->ScreenRect();
             return std::vector{d.TapScreen(ok.left + 5, ok.top + 5)};
         },
         0,
         {{kShort, kCbnDropDown}}},
        {"Down, then Escape",
         [](ListsDialog& d) {
             return std::vector{d.Press(key::kDown), d.Press(key::kEscape)};
         },
         0,
         {{kShort, kCbnDropDown}}},
        {"no more input",
         [](ListsDialog&) { return std::vector<std::function<void()>>{}; },
         0,
         {{kShort, kCbnDropDown}}},
    };
    for (const auto& c : cases) {
        ListsDialog lists;
        lists.Drop(kShort, c.input(lists));
        EXPECT_EQ(lists.dialog.ComboSelection(kShort), c.selected) << c.what;
        EXPECT_EQ(lists.notices, c.told) << c.what;
        EXPECT_FALSE(lists.dialog.Ended()) << c.what;
        // The list is gone: the next tap reaches the dialog again.
        lists.notices.clear();
        lists.Tap(kIdOk);
        EXPECT_EQ(lists.notices, (std::vector<ControlNotice>{{kIdOk, kBnClicked}})) << c.what;
    }
}

TEST(DropDownList, ActionWithNoItemHighlightedClosesTheListAndLeavesTheControlAsItWas) {
    ListsDialog lists;
    lists.dialog.SetComboSelection(kShort, -1);
    // Were the list still open after Action, Down and Action would choose its first item.
    lists.Drop(kShort,
               {lists.Press(key::kEnter), lists.Press(key::kDown), lists.Press(key::kEnter)});
    EXPECT_EQ(lists.dialog.ComboSelection(kShort), -1);
    EXPECT_EQ(lists.notices, (std::vector<ControlNotice>{{kShort, kCbnDropDown}}));
}

TEST(DropDownList, ALongListScrollsToItsSelectionByItsBarAndByTheKeys) {
    // The long list drops below its control with the rows that fit down to the screen's bottom,
    // and a bar at its right.
    const struct {
        const char* what;
        i32 selectedBefore;
        std::function<std::vector<std::function<void()>>(ListsDialog&, const Rect& combo,
                                                         i32 shown)>
            input;
        std::function<i32(i32 shown)> selected;
    } cases[] = {
        {"the fourth row once the bar paged down", -1,
         [](ListsDialog& d, const Rect& combo, i32 shown) {
             return std::vector{d.TapScreen(combo.right - 3, combo.bottom + shown * kRow - 2),
                                d.TapRow(kLong, 3)};
         },
         [](i32 shown) { return shown + 3; }},
        {"Down past the last row shown, from no selection", -1,
         [](ListsDialog& d, const Rect&, i32 shown) {
             std::vector<std::function<void()>> input(static_cast<std::size_t>(shown) + 2,
                                                      d.Press(key::kDown));
             input.push_back(d.Press(key::kEnter));
             return input;
         },
         [](i32 shown) { return shown + 1; }},
        {"the first row of a list dropped on item 25, its last row", 25,
         [](ListsDialog& d, const Rect&, i32) { return std::vector{d.TapRow(kLong, 0)}; },
         [](i32 shown) { return 26 - shown; }},
    };
    for (const auto& c : cases) {
        ListsDialog lists;
        const Rect combo = lists.dialog.GetDlgItem(kLong)->ScreenRect();
        const i32 shown = (320 - combo.bottom - 2) / kRow;
        ASSERT_LT(shown, kLongCount);
        lists.dialog.SetComboSelection(kLong, c.selectedBefore);
        lists.Drop(kLong, c.input(lists, combo, shown));
        EXPECT_EQ(lists.dialog.ComboSelection(kLong), c.selected(shown)) << c.what;
    }
}

TEST(DropDownList, TheDroppedListLiesOverTheDialogAsBefore) {
    ListsDialog lists;
    std::vector<u16> kept;
    lists.Drop(kShort, {lists.Press(key::kDown), lists.Shot(kept)});
    Bitmap16 shot = lists.display.GetScreen().Pixels();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(shot.width) * shot.height);
    shot.pixels = kept.data();
    // The second item highlighted over the control below.
    EXPECT_TRUE(test::MatchesGolden(shot, MARAVEL_GOLDEN_DIR, "drop_down_list"));
}

}  // namespace
}  // namespace mv::platform
