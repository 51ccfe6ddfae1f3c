#include "app/settings_pages/control_page_parts.h"

#include <algorithm>
#include <array>

#include "app/dialogs/key_setting_dialog.h"
#include "app/resources/settings_templates.h"
#include "app/shell/ui_code_page.h"
#include "app/view/key_operation_names.h"
#include "platform/device/hardware_buttons.h"

namespace mv {
namespace {

using namespace control_page;
using platform::Dialog;
using Buttons = DocumentSettings::Buttons;

struct TapZoneBox {
    u32 id;
    u32 bit;
};
constexpr std::array<TapZoneBox, 6> kTapZoneBoxes{{{kFullScreen, 16},
                                                   {kBookmarks, 32},
                                                   {kFind, 64},
                                                   {kZoom, 4},
                                                   {kPosition, 8},
                                                   {kInvisible, 1}}};
// The menu's tap zone, always there.
constexpr u32 kMenuZone = 128;

std::u16string OperationItem(KeyOperation operation, u32 code) {
    std::u16string item(KeyOperationName(operation));
    if (code == 0) return item;
    const std::u16string_view name = NamedKeyText(code);
    return item + u" " + (name.empty() ? KeyCodeText(code) : u"[" + std::u16string(name) + u"]");
}

// The operation list ("<Select...>" then each operation with its key) and the map's button boxes
// from the subject.
void FillKeyList(Dialog& page, ControlPageSubject& subject) {
    page.ClearComboItems(kOperation);
    page.AddComboItem(kOperation, Localised(u"<Select...>", u"<Выбор...>"), 0);
    const CommandKeyCodes codes(subject.settings.keys);
    for (std::size_t i = 0; i < std::min(subject.operations, CommandKeyCodes::kCount); ++i) {
        const auto operation = static_cast<KeyOperation>(i);
        page.AddComboItem(kOperation, OperationItem(operation, codes.Code(operation)),
                          static_cast<i64>(i) + 1);
    }
    page.SetComboSelection(kOperation, 0);
    for (const TapZoneBox& box : kTapZoneBoxes)
        page.CheckDlgButton(box.id, (subject.touchButtons & box.bit) != 0);
}

// The key dialog for the operation chosen, with the buttons taken for its time.
void AssignKey(Dialog& page, ControlPageSubject& subject) {
    const i32 chosen = page.ComboSelection(kOperation);
    if (chosen <= 0) return;
    Buttons& state = subject.settings.hardwareButtons;
    const Buttons before = state;
    if (state != Buttons::kTaken && platform::GXOpenInput()) state = Buttons::kTaken;
    if (state == Buttons::kTaken) {
        KeySettingDialog(KeyTable(subject.settings.keys), static_cast<KeyOperation>(chosen - 1))
            .DoModal();
        if (before != Buttons::kTaken && platform::GXCloseInput()) state = before;
    } else if (subject.showStop) {
        subject.showStop(Localised(u"Cannot set hardware key", u"Невозможно назначить клавишу"));
    }
    FillKeyList(page, subject);
}

void ApplyButtons(DocumentSettings& settings, bool wanted) {
    Buttons& state = settings.hardwareButtons;
    if (wanted) {
        if (state != Buttons::kTaken)
            state = platform::GXOpenInput() ? Buttons::kTaken : Buttons::kRequested;
        return;
    }
    if (state == Buttons::kTaken && !platform::GXCloseInput()) return;
    state = Buttons::kNotRequested;
}

}  // namespace

void InitButtonControls(Dialog& page, ControlPageSubject& subject) {
    const bool used = subject.settings.hardwareButtons != Buttons::kNotRequested;
    page.CheckDlgButton(kUseButtons, used);
    page.EnableDlgItem(kOperation, used);
    FillKeyList(page, subject);
}

bool HandleButtonCommand(Dialog& page, ControlPageSubject& subject, u32 command) {
    if (command == kUseButtons) {
        page.EnableDlgItem(kOperation, page.IsDlgButtonChecked(kUseButtons));
        return true;
    }
    if (command == kOperation) {
        AssignKey(page, subject);
        return true;
    }
    return false;
}

void ApplyButtonControls(Dialog& page, ControlPageSubject& subject) {
    ApplyButtons(subject.settings, page.IsDlgButtonChecked(kUseButtons));
    u32 zones = kMenuZone;
    for (const TapZoneBox& box : kTapZoneBoxes) {
        if (page.IsDlgButtonChecked(box.id)) zones |= box.bit;
    }
    if (subject.touchButtons != zones) {
        subject.touchButtons = zones;
        subject.redraw = true;
    }
}

}  // namespace mv
