#include "app/dialogs/key_setting_dialog.h"

#include <algorithm>

#include "app/resources/settings_templates.h"
#include "app/settings/key_codes.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/shell/ui_code_page.h"
#include "app/view/key_operation_names.h"

namespace mv {
namespace {

using platform::Dialog;
using platform::DialogEvent;

constexpr u32 kFirstAppButton = 0xC1;
constexpr u32 kLastAppButton = 0xD7;
constexpr u32 kFirstFunctionKey = 0x70;
constexpr u32 kLastFunctionKey = 0x7B;

// The nonzero codes of a scan setting, read by the bounded key-list reader.
std::vector<u32> ScanList(std::u16string_view name) {
    const platform::SettingsStore* store = ProgramSettings();
    if (store == nullptr) return {};
    const std::u16string text = store->GetString(kSettingsSection, name, u"");
    // Every code takes at least one digit and one blank.
    std::vector<u32> codes(text.size() / 2 + 1);
    codes.resize(ReadKeyList(text, codes));
    std::erase(codes, 0u);
    return codes;
}

bool Holds(const std::vector<u32>& codes, u32 key) {
    return std::ranges::find(codes, key) != codes.end();
}

}  // namespace

KeySettingDialog::KeySettingDialog(const KeyTable& table, KeyOperation operation)
    : table_(table), operation_(static_cast<std::size_t>(operation)), code_(*table[operation_]) {}

bool KeySettingDialog::DoModal() {
    return platform::DialogBox(SettingsTemplate(kKeyDialogTemplate, UiCodePage()), nullptr,
                               [this](Dialog& dialog, const DialogEvent& event) {
                                   return Handle(dialog, event);
                               }) == static_cast<i32>(platform::kIdOk);
}

bool KeySettingDialog::Handle(Dialog& dialog, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEvent::Kind::kInit:
            Init(dialog);
            return true;
        case DialogEvent::Kind::kKeyDown:
            return TakeKey(dialog, event.key);
        case DialogEvent::Kind::kCommand:
            if (event.command == key_dialog::kClear) {
                code_ = 0;
                dialog.SetDlgItemText(key_dialog::kCode, u"");
                return true;
            }
            if (event.command == platform::kIdOk) {
                Store();
                dialog.EndDialog(static_cast<i32>(platform::kIdOk));
                return true;
            }
            return false;
        default:
            return false;
    }
}

void KeySettingDialog::Init(Dialog& dialog) {
    std::u16string operation = dialog.GetDlgItemText(key_dialog::kOperation);
    const std::size_t at = operation.find(u"%s");
    if (at != std::u16string::npos)
        operation.replace(at, 2, KeyOperationName(static_cast<KeyOperation>(operation_)));
    dialog.SetDlgItemText(key_dialog::kOperation, operation);
    dialog.SetDlgItemText(key_dialog::kCode, KeyCodeText(code_));
    enabled_ = ScanList(u"KeyScanEnabled");
    disabled_ = ScanList(u"KeyScanDisabled");
}

// Whether the key was taken; one the dialog does not take keeps its meaning there.
bool KeySettingDialog::TakeKey(Dialog& dialog, u32 key) {
    const bool named = !NamedKeyText(key).empty();
    if (!named && Holds(disabled_, key)) return false;
    const bool assignable = named || Holds(enabled_, key) ||
                            (key >= kFirstAppButton && key <= kLastAppButton) ||
                            (key >= kFirstFunctionKey && key <= kLastFunctionKey);
    if (assignable) {
        code_ = key;
        dialog.SetDlgItemText(key_dialog::kCode, KeyCodeText(key));
    }
    return true;
}

void KeySettingDialog::Store() {
    *table_[operation_] = code_;
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (i != operation_ && *table_[i] == code_) *table_[i] = 0;
    }
}

}  // namespace mv
