// The older Control page: the language, the hardware buttons with the keys of the operations,
// and the buttons on the map.
#include "app/resources/settings_templates.h"
#include "app/settings_pages/classic/classic_settings_sheet.h"
#include "app/settings_pages/control_page_parts.h"
#include "app/settings_pages/view_page_parts.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"

namespace mv::classic {
namespace {

using platform::Dialog;
using platform::DialogEvent;

// The older key table offers the command keys alone, not the joystick's.
constexpr std::size_t kOlderOperations = 16;

ControlPageSubject SubjectOf(SettingsSheetHost& host) {
    return {host.settings, host.context.touchButtons, host.context.redraw, kOlderOperations,
            host.showStop};
}

bool HandleControlPage(SettingsSheetHost& host, Dialog& page, const DialogEvent& event) {
    ControlPageSubject subject = SubjectOf(host);
    switch (event.kind) {
        case DialogEvent::Kind::kInit:
            InitLanguageList(page, control_page::kLanguage);
            InitButtonControls(page, subject);
            return true;
        case DialogEvent::Kind::kCommand:
            return HandleButtonCommand(page, subject, event.command);
        case DialogEvent::Kind::kApply:
            ApplyLanguageList(page, control_page::kLanguage);
            ApplyButtonControls(page, subject);
            return true;
        default:
            return false;
    }
}

}  // namespace

platform::PropertyPage ClassicControlPage(SettingsSheetHost& host) {
    return {SettingsTemplate(kControlPageTemplate, UiCodePage()),
            [&host](Dialog& page, const DialogEvent& event) {
                return HandleControlPage(host, page, event);
            }};
}

}  // namespace mv::classic
