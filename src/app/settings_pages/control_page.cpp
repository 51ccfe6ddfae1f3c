// The Control page: the hardware buttons, the keys of the operations, the tap zones and fast input.
#include "app/document/maravel_doc.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/control_page_parts.h"
#include "app/settings_pages/settings_pages.h"
#include "app/shell/ui_code_page.h"
#include "app/view/command_key_codes.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {
namespace {

using namespace control_page;
using platform::Dialog;
using platform::DialogEvent;

ControlPageSubject SubjectOf(MaravelDoc& doc) {
    return {
        doc.settings, doc.context.touchButtons, doc.context.redraw, CommandKeyCodes::kCount,
        [&doc](std::u16string_view text) { doc.ShowMessage(text, platform::kMessageBoxIconStop); }};
}

bool HandleControlPage(MaravelDoc& doc, Dialog& page, const DialogEvent& event) {
    ControlPageSubject subject = SubjectOf(doc);
    switch (event.kind) {
        case DialogEvent::Kind::kInit:
            InitButtonControls(page, subject);
            page.CheckDlgButton(kFastFind, doc.settings.fastFind);
            return true;
        case DialogEvent::Kind::kCommand:
            return HandleButtonCommand(page, subject, event.command);
        case DialogEvent::Kind::kApply:
            ApplyButtonControls(page, subject);
            doc.settings.fastFind = page.IsDlgButtonChecked(kFastFind);
            return true;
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
