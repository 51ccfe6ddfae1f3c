// The settings the older sheet shows, read from and written to the program's settings file.
#include "app/settings/login_scrambling.h"
#include "app/settings/route_mode_bits.h"
#include "app/settings/section_writer.h"
#include "app/settings/settings_table.h"
#include "app/settings_pages/classic/classic_settings_sheet.h"
#include "app/view/classic/classic_app_context.h"

namespace mv::classic {
namespace {

using Buttons = DocumentSettings::Buttons;

}  // namespace

void ReadClassicSheetSettings(const platform::SettingsStore& store, SettingsSheetHost& host) {
    const auto number = [&store](std::u16string_view name, i32 fallback) {
        return store.GetInt(kSettingsSection, name, fallback);
    };
    host.settings.hardwareButtons =
        number(u"UseButtons", 1) != 0 ? Buttons::kRequested : Buttons::kNotRequested;
    host.kept.showSpeed = number(u"ShowSpeed", 0) != 0;
    host.kept.panelStyle = number(u"NavPanStyle", 1);
    host.kept.jamSuspicion = number(u"JamSuspicion", 0) != 0;
    host.context.warnTime = static_cast<u16>(number(u"WarnTime", host.context.warnTime));
}

bool SaveClassicSheetSettings(platform::SettingsStore& store, const SettingsSheetHost& host) {
    const AppContext& context = host.context;
    const DocumentSettings& settings = host.settings;
    SectionWriter write(store);
    // GPS.
    write.Number(u"COMport", context.comPort);
    write.Number(u"COMbaud", context.baudIndex);
    write.Flag(u"Restart", context.restart);
    // Traffic Service.
    write.Text(u"UpdLogin", EncodeLogin(settings.login, settings.password, kLoginKey));
    write.Number(u"SendTrafficPeriod", context.trafficPeriod);
    write.Number(u"UpdPeriod", settings.updatePeriod);
    write.Flag(u"JamSuspicion", host.kept.jamSuspicion);
    write.Flag(u"HoldInternet", settings.holdInternet);
    write.Flag(u"WarnErrUpd", settings.warnOnUpdateError);
    // Control.
    write.Flag(u"UseButtons", settings.hardwareButtons != Buttons::kNotRequested);
    write.Text(u"Buttons", FormatButtons(settings.keys));
    write.Number(u"TouchButtons", static_cast<i32>(context.touchButtons));
    // View.
    write.Flag(u"Orienter", context.courseUp);
    write.Number(u"OrientSpeed", context.orientSpeedLevel);
    write.Number(u"OrientTurn", context.orientTurnLevel);
    write.Number(u"ShowScale", context.showScale);
    write.Flag(u"TextHoriz", context.horizontalTexts);
    // Router.
    write.Number(u"RerouteDist", context.toleranceLevel);
    write.Number(u"RouteMode", RouteModeBits(context));
    write.Flag(u"ShowSpeed", host.kept.showSpeed);
    write.Number(u"NavPanStyle", host.kept.panelStyle);
    write.Number(u"WarnTime", context.warnTime);
    write.Flag(u"WarnNewRoute", context.warnNewRoute);
    return store.Flush();
}

}  // namespace mv::classic
