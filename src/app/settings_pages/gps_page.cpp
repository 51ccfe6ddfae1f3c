// The GPS page: the receiver's port and speed, Bluetooth, restarts and the map's orientation.
#include "app/document/maravel_doc.h"
#include "app/resources/command_ids.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/gps_page_parts.h"
#include "app/settings_pages/settings_pages.h"
#include "app/shell/ui_code_page.h"

namespace mv {
namespace {

using namespace gps_page;
using platform::Dialog;
using platform::DialogEvent;

bool ReceiverRuns(MaravelDoc& doc) {
    return doc.context.GetGpsState() != 0;
}

void InitGpsPage(MaravelDoc& doc, Dialog& page) {
    AppContext& context = doc.context;
    InitPortControls(page, context.comPort, context.baudIndex);
    page.CheckDlgButton(kBluetooth, context.useBluetooth);
    page.CheckDlgButton(kRestart, context.restartOnTimeout);
    page.CheckDlgButton(kCourseUp, context.courseUp);
    if (!ReceiverRuns(doc)) return;
    for (const u32 id : {kPort, kSpeed, kBluetooth, kRestart})
        page.EnableDlgItem(id, false);
}

void ApplyGpsPage(MaravelDoc& doc, Dialog& page) {
    AppContext& context = doc.context;
    if (!ReceiverRuns(doc)) {
        const PortChoice chosen = ChosenPort(page, context.comPort, context.baudIndex);
        if (chosen.comPort != context.comPort || chosen.baudIndex != context.baudIndex)
            context.SetComPort(chosen.comPort, chosen.baudIndex);
        context.useBluetooth = page.IsDlgButtonChecked(kBluetooth);
        context.restartOnTimeout = page.IsDlgButtonChecked(kRestart);
    }
    const bool courseUp = page.IsDlgButtonChecked(kCourseUp);
    if (courseUp == context.courseUp) return;
    context.SetCourseUp(courseUp);
    if (!courseUp) doc.OnCommand(kCommandOrientNorth);
}

}  // namespace

platform::PropertyPage GpsSettingsPage(MaravelDoc& doc) {
    return {SettingsTemplate(kGpsPageTemplate, UiCodePage()),
            [&doc](Dialog& page, const DialogEvent& event) {
                if (event.kind == DialogEvent::Kind::kInit) InitGpsPage(doc, page);
                if (event.kind == DialogEvent::Kind::kApply) ApplyGpsPage(doc, page);
                return event.kind == DialogEvent::Kind::kInit ||
                       event.kind == DialogEvent::Kind::kApply;
            }};
}

}  // namespace mv
