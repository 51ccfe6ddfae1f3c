// The older GPS page: the receiver's port and speed and the restart after a lost signal.
#include "app/resources/settings_templates.h"
#include "app/settings_pages/classic/classic_settings_sheet.h"
#include "app/settings_pages/gps_page_parts.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"

namespace mv::classic {
namespace {

using namespace gps_page;
using platform::Dialog;
using platform::DialogEvent;

void InitGpsPage(const AppContext& context, Dialog& page) {
    InitPortControls(page, context.comPort, context.baudIndex);
    page.CheckDlgButton(kRestart, context.restart);
    if (context.GetGpsState() == 0) return;
    for (const u32 id : {kPort, kSpeed, kRestart})
        page.EnableDlgItem(id, false);
}

void ApplyGpsPage(AppContext& context, Dialog& page) {
    const bool portOpen = (context.GetGpsState() & 1) != 0;
    if (!portOpen) {
        // A list without a selection (a stored port above 19) keeps what is stored.
        const PortChoice chosen = ChosenPort(page, context.comPort, context.baudIndex);
        if (chosen.comPort != context.comPort || chosen.baudIndex != context.baudIndex)
            context.SetComPort(chosen.comPort, chosen.baudIndex, 0);
    }
    context.restart = page.IsDlgButtonChecked(kRestart);
}

}  // namespace

platform::PropertyPage ClassicGpsPage(SettingsSheetHost& host) {
    return {SettingsTemplate(kGpsPageTemplate, UiCodePage()),
            [&context = host.context](Dialog& page, const DialogEvent& event) {
                if (event.kind == DialogEvent::Kind::kInit) InitGpsPage(context, page);
                if (event.kind == DialogEvent::Kind::kApply) ApplyGpsPage(context, page);
                return event.kind == DialogEvent::Kind::kInit ||
                       event.kind == DialogEvent::Kind::kApply;
            }};
}

}  // namespace mv::classic
