// The Traffic Service page: the login, how often traffic is sent and updates are checked, and
// the service's switches.
#include "app/document/maravel_doc.h"
#include "app/resources/command_ids.h"
#include "app/resources/settings_templates.h"
#include "app/settings/settings_table.h"
#include "app/settings_pages/settings_pages.h"
#include "app/settings_pages/traffic_page_parts.h"
#include "app/shell/ui_code_page.h"
#include "app/view/maravel_view.h"
#include "platform/time/calendar.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {
namespace {

using platform::Dialog;
using platform::DialogEvent;

// The update cycle's timer again at once while the receiver runs.
void RearmUpdateTimer(MaravelDoc& doc, u16 before, u16 minutes) {
    MaravelView* view = doc.view;
    if (view == nullptr || doc.context.GetGpsState() == 0) return;
    if (before != 0) {
        view->KillTimer(kUpdateTimer);
        view->updateDue = 0;
    }
    if (minutes == 0) return;
    view->SetTimer(kUpdateTimer, u32{minutes} * 60000);
    view->updateDue = platform::CalendarSeconds(platform::LocalTime()) + i64{minutes} * 60 + 30;
}

bool ApplyTrafficPage(MaravelDoc& doc, Dialog& page) {
    const std::optional<TrafficPageChoice> choice = ReadTrafficControls(
        page, doc.settings,
        [&doc](std::u16string_view text) { doc.ShowMessage(text, platform::kMessageBoxIconStop); });
    if (!choice) return false;
    AppContext& context = doc.context;
    if (choice->sendPeriod && *choice->sendPeriod != context.sendTrafficPeriod) {
        context.SetSendTrafficPeriod(*choice->sendPeriod);
        doc.traffic.RestartTimer();
    }
    if (choice->updatePeriod) {
        const u16 before = doc.settings.updatePeriod;
        doc.settings.updatePeriod = *choice->updatePeriod;
        if (*choice->updatePeriod != before) RearmUpdateTimer(doc, before, *choice->updatePeriod);
    }
    if (choice->jamSuspicion != JamSuspicionOn(context))
        context.EnableJamSuspicion(choice->jamSuspicion);
    return true;
}

bool HandleTrafficPage(MaravelDoc& doc, Dialog& page, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEvent::Kind::kInit:
            InitTrafficControls(page, doc.settings, doc.context.sendTrafficPeriod,
                                JamSuspicionOn(doc.context));
            return true;
        case DialogEvent::Kind::kCommand:
            return HandleTrafficCommand(page, event.command);
        case DialogEvent::Kind::kApply:
            return ApplyTrafficPage(doc, page);
        default:
            return false;
    }
}

}  // namespace

platform::PropertyPage TrafficSettingsPage(MaravelDoc& doc) {
    return {SettingsTemplate(kTrafficPageTemplate, UiCodePage()),
            [&doc](Dialog& page, const DialogEvent& event) {
                return HandleTrafficPage(doc, page, event);
            }};
}

}  // namespace mv
