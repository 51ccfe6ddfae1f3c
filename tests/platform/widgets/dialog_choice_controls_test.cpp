#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/dialogs/dialog_box.h"
#include "support/notice_dialog.h"

namespace mv::platform {
namespace {

using Kind = DialogControl::Kind;

DialogControl Control(Kind kind, u32 id, i32 top, std::u16string text = {}) {
    return DialogControl{kind, id, Rect{4, top, 200, top + 18}, std::move(text),
                         DialogIcon::kApplication};
}

const DialogTemplate kChoices{
    .id = 300,
    .caption = u"Choices",
    .size = {210, 220},
    .controls = {Control(Kind::kGroup, 10, 0, u"Group"), Control(Kind::kCheck, 11, 20, u"Box"),
                 Control(Kind::kRadio, 12, 40, u"One"), Control(Kind::kRadio, 13, 60, u"Two"),
                 Control(Kind::kRadio, 14, 80, u"Three"), Control(Kind::kText, 15, 100, u"Gap"),
                 Control(Kind::kRadio, 16, 120, u"Alone"), Control(Kind::kCombo, 17, 140),
                 Control(Kind::kEdit, 18, 160, u"typed"),
                 Control(Kind::kButton, kIdOk, 190, u"OK")},
};

// The dialog made on a headless display, its handler recording the commands; the list holds
// three items.
struct ChoiceDialog {
    ChoiceDialog()
        : display(MakeHeadlessBackend(), Size{240, 320}),
          dialog(display, kChoices, [this](Dialog&, const DialogEvent& event) {
              if (event.kind == DialogEvent::Kind::kCommand) commands.push_back(event.command);
              return event.kind == DialogEvent::Kind::kKeyDown && event.key == 'K';
          }) {
        dialog.AddComboItem(17, u"zero", 100);
        dialog.AddComboItem(17, u"one", -1);
        dialog.AddComboItem(17, u"two", 2);
        dialog.GetWindow().Show(true);
    }
    void Tap(u32 id) { test::TapWindow(display, *dialog.GetDlgItem(id)); }
    std::vector<bool> Radios() {
        return {dialog.IsDlgButtonChecked(12), dialog.IsDlgButtonChecked(13),
                dialog.IsDlgButtonChecked(14), dialog.IsDlgButtonChecked(16)};
    }
    Display display;
    std::vector<u32> commands;
    Dialog dialog;
};

TEST(DialogChoiceControls, ATapTogglesABoxAndChecksOneRadioOfItsRun) {
    ChoiceDialog choices;
    choices.Tap(11);
    EXPECT_TRUE(choices.dialog.IsDlgButtonChecked(11));
    choices.Tap(11);
    EXPECT_FALSE(choices.dialog.IsDlgButtonChecked(11));
    choices.dialog.CheckDlgButton(16, true);
    choices.Tap(12);
    choices.Tap(14);
    // The radio after the text starts a run of its own.
    EXPECT_EQ(choices.Radios(), (std::vector<bool>{false, false, true, true}));
    choices.Tap(10);
    choices.Tap(18);
    EXPECT_EQ(choices.commands, (std::vector<u32>{11, 11, 12, 14}));
}

TEST(DialogChoiceControls, SetWorksAControlAsTheUserWouldAndTellsTheHandler) {
    const struct {
        const char* what;
        u32 id;
        std::u16string value;
        bool found;
        bool told;
    } cases[] = {
        {"item 2 of the list", 17, u"2", true, true},
        {"no item", 17, u"-1", true, true},
        {"an item beyond the list", 17, u"3", true, false},
        {"a list item that is no number", 17, u"two", true, false},
        {"the box checked", 11, u"1", true, true},
        {"the box at 2", 11, u"2", true, false},
        {"radio two", 13, u"1", true, true},
        {"text typed", 18, u"new text", true, true},
        {"a group", 10, u"1", true, false},
        {"no such control", 99, u"1", false, false},
    };
    for (const auto& c : cases) {
        ChoiceDialog choices;
        choices.dialog.SetComboSelection(17, 0);
        choices.dialog.CheckDlgButton(12, true);
        EXPECT_EQ(choices.dialog.SetControl(c.id, c.value), c.found) << c.what;
        EXPECT_EQ(choices.commands.size(), c.told ? 1u : 0u) << c.what;
    }
    ChoiceDialog choices;
    choices.dialog.CheckDlgButton(12, true);
    choices.dialog.SetControl(13, u"1");
    choices.dialog.SetControl(18, u"new text");
    choices.dialog.SetControl(17, u"2");
    EXPECT_EQ(choices.Radios(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(choices.dialog.GetDlgItemText(18), u"new text");
    EXPECT_EQ(choices.dialog.ComboSelection(17), 2);
}

TEST(DialogChoiceControls, ADisabledControlIgnoresTapsAndSets) {
    ChoiceDialog choices;
    choices.dialog.EnableDlgItem(11, false);
    choices.dialog.EnableDlgItem(17, false);
    choices.Tap(11);
    EXPECT_TRUE(choices.dialog.SetControl(11, u"1"));
    EXPECT_TRUE(choices.dialog.SetControl(17, u"1"));
    EXPECT_FALSE(choices.dialog.IsDlgButtonChecked(11));
    EXPECT_EQ(choices.dialog.ComboSelection(17), -1);
    EXPECT_TRUE(choices.commands.empty());
}

TEST(DialogChoiceControls, ListItemsAreInsertedAndDeletedAroundTheSelection) {
    ChoiceDialog choices;
    Dialog& dialog = choices.dialog;
    dialog.SetComboSelection(17, 2);
    dialog.DeleteComboItem(17, 0);
    EXPECT_EQ(dialog.ComboSelection(17), 1);
    dialog.DeleteComboItem(17, 1);
    EXPECT_EQ(dialog.ComboSelection(17), -1);
    dialog.InsertComboItem(17, 0, u"first", 7);
    dialog.InsertComboItem(17, 5, u"beyond", 8);
    dialog.DeleteComboItem(17, -1);
    ASSERT_EQ(dialog.ComboCount(17), 2);
    EXPECT_EQ(dialog.GetComboItem(17, 0)->text, u"first");
    EXPECT_EQ(dialog.GetComboItem(17, 1)->data, -1);
    EXPECT_FALSE(dialog.GetComboItem(17, 2).has_value());
    dialog.SetComboSelection(17, 4);
    EXPECT_EQ(dialog.ComboSelection(17), -1);
    dialog.ClearComboItems(17);
    EXPECT_EQ(dialog.ComboCount(17), 0);
    EXPECT_EQ(dialog.ComboCount(11), 0);
    EXPECT_EQ(dialog.AddComboItem(99, u"none", 0), -1);
}

TEST(DialogChoiceControls, TheReportShowsEachControlInTemplateOrder) {
    ChoiceDialog choices;
    choices.dialog.CheckDlgButton(11, true);
    choices.dialog.SetComboSelection(17, 1);
    choices.dialog.EnableDlgItem(13, false);
    const std::vector<DialogControlReport> report = choices.dialog.Report();
    ASSERT_EQ(report.size(), kChoices.controls.size());
    EXPECT_EQ(report[1].kind, Kind::kCheck);
    EXPECT_TRUE(report[1].checked);
    EXPECT_FALSE(report[3].enabled);
    EXPECT_EQ(report[7].selection, 1);
    EXPECT_EQ(report[7].text, u"one");
    EXPECT_EQ(report[7].items.size(), 3u);
    EXPECT_EQ(report[8].text, u"typed");
}

TEST(DialogChoiceControls, TheHandlerSeesEachKeyFirstAndAKeyItTakesIsNoEnter) {
    std::vector<u32> keys;
    Display display(MakeHeadlessBackend(), Size{240, 320});
    const std::vector<u32> input{'K', key::kEnter};
    std::size_t next = 0;
    display.SetModalFeed([&] {
        if (next == input.size()) return false;
        display.InjectInput(Message{.kind = MessageKind::kKeyDown, .key = input[next++]});
        display.PumpMessages();
        return true;
    });
    const i32 result =
        DialogBox(kChoices, &display.MainWindow(), [&](Dialog&, const DialogEvent& event) {
            if (event.kind != DialogEvent::Kind::kKeyDown) return false;
            keys.push_back(event.key);
            return event.key == 'K';
        });
    display.SetModalFeed({});
    EXPECT_EQ(keys, (std::vector<u32>{'K', key::kEnter}));
    EXPECT_EQ(result, static_cast<i32>(kIdOk));
}

}  // namespace
}  // namespace mv::platform
