#include "app/dialogs/key_setting_dialog.h"

#include <gtest/gtest.h>

#include "app/resources/settings_templates.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/shell/ui_code_page.h"
#include "app/view/key_operation_names.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using platform::DialogEvent;

// The dialog for Find over a key table whose Zoom Out has 0xC2, with the scan settings given.
struct KeyDialogRun {
    KeyDialogRun(std::u16string_view enabled, std::u16string_view disabled)
        : display(platform::MakeHeadlessBackend(), {240, 320}),
          store(folder.path() / "maravel.settings"),
          program(store) {
        keys.commands[1] = 0xC2;
        keys.commands[5] = 0xC6;
        store.SetString(kSettingsSection, u"KeyScanEnabled", enabled);
        store.SetString(kSettingsSection, u"KeyScanDisabled", disabled);
        keyDialog.emplace(KeyTable(keys), KeyOperation::kFind);
        dialog.emplace(
            display, SettingsTemplate(kKeyDialogTemplate, UiCodePage()),
            [this](platform::Dialog& d, const DialogEvent& e) { return keyDialog->Handle(d, e); });
        dialog->Handler()(*dialog, DialogEvent{.kind = DialogEvent::Kind::kInit});
    }
    // Whether the dialog took the key.
    bool Key(u32 code) {
        return dialog->Handler()(*dialog,
                                 DialogEvent{.kind = DialogEvent::Kind::kKeyDown, .key = code});
    }
    std::u16string Code() { return dialog->GetDlgItemText(key_dialog::kCode); }

    test::TempDir folder;
    platform::Display display;
    platform::SettingsStore store;
    ProgramSettingsScope program;
    KeyCodes keys;
    std::optional<KeySettingDialog> keyDialog;
    std::optional<platform::Dialog> dialog;
};

TEST(KeySettingDialog, ShowsTheOperationAndItsCode) {
    KeyDialogRun run(u"", u"");
    EXPECT_EQ(run.dialog->GetDlgItemText(key_dialog::kOperation), u"Operation <Find>");
    EXPECT_EQ(run.Code(), u"[C6]");
}

TEST(KeySettingDialog, KeysAreTakenByTheOrderOfItsTests) {
    const struct {
        const char* what;
        std::u16string enabled;
        std::u16string disabled;
        u32 key;
        bool taken;
        std::u16string shown;
    } cases[] = {
        {"the pad's centre", u"", u"", 13, true, u"Action"},
        {"an arrow, even when disabled", u"", u"26", 38, true, u"Up"},
        {"an application button", u"", u"", 0xD7, true, u"[D7]"},
        {"beyond the application buttons", u"", u"", 0xD8, true, u"[C6]"},
        {"a function key", u"", u"", 0x7B, true, u"[7B]"},
        {"a letter", u"", u"", 'A', true, u"[C6]"},
        {"a letter enabled", u"41", u"", 'A', true, u"[41]"},
        {"a letter in both lists", u"41", u"41", 'A', false, u"[C6]"},
        {"an application button disabled", u"", u"C1", 0xC1, false, u"[C6]"},
        {"C5 after two blanks", u"C1 C2  45", u"", 'E', true, u"[45]"},
        {"after a token of nine digits", u"000000041 45", u"", 'E', true, u"[C6]"},
        {"after a token that is no number", u"C1 XY 45", u"", 'E', true, u"[C6]"},
    };
    for (const auto& c : cases) {
        KeyDialogRun run(c.enabled, c.disabled);
        EXPECT_EQ(run.Key(c.key), c.taken) << c.what;
        EXPECT_EQ(run.Code(), c.shown) << c.what;
    }
}

TEST(KeySettingDialog, OkMovesTheKeyFromTheOperationThatHeldIt) {
    KeyDialogRun run(u"", u"");
    run.Key(0xC2);
    run.dialog->Press(platform::kIdOk);
    EXPECT_EQ(run.dialog->Result(), static_cast<i32>(platform::kIdOk));
    EXPECT_EQ(run.keys.commands[5], 0xC2u);
    EXPECT_EQ(run.keys.commands[1], 0u);
}

TEST(KeySettingDialog, ClearAndOkLeaveTheOperationWithoutAKeyAndOthersAsTheyWere) {
    KeyDialogRun run(u"", u"");
    run.dialog->Press(key_dialog::kClear);
    EXPECT_EQ(run.Code(), u"");
    run.dialog->Press(platform::kIdOk);
    EXPECT_EQ(run.keys.commands[5], 0u);
    EXPECT_EQ(run.keys.commands[1], 0xC2u);
    EXPECT_EQ(run.keys.commands[0], 0u);
}

TEST(KeySettingDialog, CancelChangesNothing) {
    KeyDialogRun run(u"", u"");
    run.Key(0xC2);
    run.dialog->Press(platform::kIdCancel);
    EXPECT_EQ(run.dialog->Result(), static_cast<i32>(platform::kIdCancel));
    EXPECT_EQ(run.keys.commands[5], 0xC6u);
    EXPECT_EQ(run.keys.commands[1], 0xC2u);
}

}  // namespace
}  // namespace mv
