// The Control page: the hardware buttons, the keys of the operations, the tap zones and fast input.
#include <array>
#include <memory>

#include "app/key_operation_names.h"
#include "app/key_setting_dialog.h"
#include "app/maravel_doc.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/page_lists.h"
#include "app/settings_pages/settings_pages.h"
#include "app/ui_code_page.h"
#include "platform/hardware_buttons.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace mv {
namespace {

using namespace control_page;
using platform::Dialog;
using platform::DialogEvent;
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

void FillFromDocument(Dialog& page, MaravelDoc& doc) {
    page.ClearComboItems(kOperation);
    page.AddComboItem(kOperation, Localised(u"<Select...>", u"<Выбор...>"), 0);
    const CommandKeyCodes codes(doc.settings.keys);
    for (std::size_t i = 0; i < CommandKeyCodes::kCount; ++i) {
        const auto operation = static_cast<KeyOperation>(i);
        page.AddComboItem(kOperation, OperationItem(operation, codes.Code(operation)),
                          static_cast<i64>(i) + 1);
    }
    page.SetComboSelection(kOperation, 0);
    for (const TapZoneBox& box : kTapZoneBoxes)
        page.CheckDlgButton(box.id, (doc.context.touchButtons & box.bit) != 0);
}

// The key dialog for the operation chosen, with the buttons taken for its time.
void AssignKey(Dialog& page, MaravelDoc& doc) {
    const i32 chosen = page.ComboSelection(kOperation);
    if (chosen <= 0) return;
    Buttons& state = doc.settings.hardwareButtons;
    const Buttons before = state;
    if (state != Buttons::kTaken && platform::GXOpenInput()) state = Buttons::kTaken;
    if (state == Buttons::kTaken) {
        KeySettingDialog(KeyTable(doc.settings.keys), static_cast<KeyOperation>(chosen - 1))
            .DoModal();
        if (before != Buttons::kTaken && platform::GXCloseInput()) state = before;
    } else {
        doc.ShowMessage(Localised(u"Cannot set hardware key", u"Невозможно назначить клавишу"),
                        platform::kMessageBoxIconStop);
    }
    FillFromDocument(page, doc);
}

void ApplyButtons(MaravelDoc& doc, bool wanted) {
    Buttons& state = doc.settings.hardwareButtons;
    if (wanted) {
        if (state != Buttons::kTaken)
            state = platform::GXOpenInput() ? Buttons::kTaken : Buttons::kRequested;
        return;
    }
    if (state == Buttons::kTaken && !platform::GXCloseInput()) return;
    state = Buttons::kNotRequested;
}

bool HandleControlPage(MaravelDoc& doc, Dialog& page, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEvent::Kind::kInit:
            page.CheckDlgButton(kUseButtons,
                                doc.settings.hardwareButtons != Buttons::kNotRequested);
            page.EnableDlgItem(kOperation, doc.settings.hardwareButtons != Buttons::kNotRequested);
            FillFromDocument(page, doc);
            page.CheckDlgButton(kFastFind, doc.settings.fastFind);
            return true;
        case DialogEvent::Kind::kCommand:
            if (event.command == kUseButtons) {
                page.EnableDlgItem(kOperation, page.IsDlgButtonChecked(kUseButtons));
                return true;
            }
            if (event.command == kOperation) {
                AssignKey(page, doc);
                return true;
            }
            return false;
        case DialogEvent::Kind::kApply: {
            ApplyButtons(doc, page.IsDlgButtonChecked(kUseButtons));
            u32 zones = kMenuZone;
            for (const TapZoneBox& box : kTapZoneBoxes) {
                if (page.IsDlgButtonChecked(box.id)) zones |= box.bit;
            }
            if (Assign(doc.context.touchButtons, zones)) doc.context.redraw = true;
            doc.settings.fastFind = page.IsDlgButtonChecked(kFastFind);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

platform::PropertyPage ControlSettingsPage(MaravelDoc& doc) {
    return {SettingsTemplate(kControlPageTemplate, UiCodePage()),
            [&doc](Dialog& page, const DialogEvent& event) {
                return HandleControlPage(doc, page, event);
            }};
}

}  // namespace mv
