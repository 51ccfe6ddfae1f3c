// The older Traffic Service page: the login, how often traffic is sent and updates are checked,
// and the service's switches.
#include "app/resources/settings_templates.h"
#include "app/settings_pages/classic/classic_settings_sheet.h"
#include "app/settings_pages/traffic_page_parts.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"

namespace mv::classic {
namespace {

using platform::Dialog;
using platform::DialogEvent;

bool ApplyTrafficPage(SettingsSheetHost& host, Dialog& page) {
    const std::u16string login = host.settings.login;
    const std::u16string password = host.settings.password;
    const std::optional<TrafficPageChoice> choice =
        ReadTrafficControls(page, host.settings, host.showStop);
    if (!choice) return false;
    AppContext& context = host.context;
    const bool periodChanged = choice->sendPeriod && *choice->sendPeriod != context.trafficPeriod;
    if (periodChanged) context.SetSendTrafficPeriod(*choice->sendPeriod);
    // The older worker keeps the login and the period it started with.
    const bool loginChanged = login != host.settings.login || password != host.settings.password;
    if ((periodChanged || loginChanged) && host.restartTraffic) host.restartTraffic();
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
