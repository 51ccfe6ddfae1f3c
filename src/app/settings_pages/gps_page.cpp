// The GPS page: the receiver's port and speed, Bluetooth, restarts and the map's orientation.
#include <array>

#include "app/maravel_doc.h"
#include "app/resources/command_ids.h"
#include "app/resources/settings_templates.h"
#include "app/settings_pages/page_lists.h"
#include "app/settings_pages/settings_pages.h"
#include "app/ui_code_page.h"
#include "platform/text.h"

namespace mv {
namespace {

using namespace gps_page;
using platform::Dialog;
using platform::DialogEvent;

constexpr i32 kLastComPort = 19;
constexpr std::array<std::u16string_view, 8> kPortSpeeds{u"1200",  u"2400",  u"4800",  u"9600",
                                                         u"14400", u"38400", u"57600", u"115200"};

bool ReceiverRuns(MaravelDoc& doc) {
    return doc.context.GetGpsState() != 0;
}

void InitGpsPage(MaravelDoc& doc, Dialog& page) {
    AppContext& context = doc.context;
    page.AddComboItem(kPort, Localised(u"None", u"Нет"), 0);
    for (i32 port = 1; port <= kLastComPort; ++port)
        page.AddComboItem(kPort, platform::Utf8ToUtf16("COM" + std::to_string(port) + ":"), port);
    SelectStored(page, kPort, context.comPort);
    for (std::size_t i = 0; i < kPortSpeeds.size(); ++i)
        page.AddComboItem(kSpeed, kPortSpeeds[i], static_cast<i64>(i) + 1);
    SelectStored(page, kSpeed, context.baudIndex - 1);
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
        const i32 port = ChosenItem(page, kPort).value_or(context.comPort);
        const i32 speed = ChosenItem(page, kSpeed).has_value() ? page.ComboSelection(kSpeed) + 1
                                                               : context.baudIndex;
        if (port != context.comPort || speed != context.baudIndex) context.SetComPort(port, speed);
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
