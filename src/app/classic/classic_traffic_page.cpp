// The older Traffic Service page: the login, how often traffic is sent and updates are checked,
// and the service's switches.
#include "app/classic/classic_app_context.h"
#include "app/classic/classic_settings_sheet.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/traffic_page_parts.h"
#include "app/ui_code_page.h"

namespace mv::classic {
namespace {

using platform::Dialog;
using platform::DialogEvent;

bool ApplyTrafficPage(SettingsSheetHost& host, Dialog& page) {
    const std::optional<TrafficPageChoice> choice =
        ReadTrafficControls(page, host.settings, host.showStop);
    if (!choice) return false;
    AppContext& context = host.context;
    if (choice->sendPeriod && *choice->sendPeriod != context.trafficPeriod) {
        context.SetSendTrafficPeriod(*choice->sendPeriod);
        if (host.restartTrafficTimer) host.restartTrafficTimer();
    }
    if (choice->updatePeriod) host.settings.updatePeriod = *choice->updatePeriod;
    host.kept.jamSuspicion = choice->jamSuspicion;
    return true;
}

bool HandleTrafficPage(SettingsSheetHost& host, Dialog& page, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEvent::Kind::kInit:
            InitTrafficControls(page, host.settings, host.context.trafficPeriod,
                                host.kept.jamSuspicion);
            return true;
        case DialogEvent::Kind::kCommand:
            return HandleTrafficCommand(page, event.command);
        case DialogEvent::Kind::kApply:
            return ApplyTrafficPage(host, page);
        default:
            return false;
    }
}

}  // namespace

platform::PropertyPage ClassicTrafficPage(SettingsSheetHost& host) {
    return {SettingsTemplate(kTrafficPageTemplate, UiCodePage()),
            [&host](Dialog& page, const DialogEvent& event) {
                return HandleTrafficPage(host, page, event);
            }};
}

}  // namespace mv::classic
