// The older document's close: every setting it keeps written in one pass, then the flush. The
// store holds the other edition's values too; what is not written here stays as it was.
#include <cmath>
#include <string_view>

#include "app/document/classic/classic_doc.h"
#include "app/settings/key_codes.h"
#include "app/settings/login_scrambling.h"
#include "app/settings/route_mode_bits.h"
#include "app/settings/section_writer.h"
#include "app/settings/settings_table.h"

namespace mv::classic {

void ClassicDoc::OnCloseDocument() {
    SectionWriter write(store_);
    const AppContext& c = context;
    write.Flag(u"FullScreen", Frame().IsOn());
    write.Text(u"RecentFile", recentFile);
    write.Number(u"ShowTraffic", static_cast<i32>(c.roadEditBits));
    write.Flag(u"JamsApplyed", jamsApplied);
    write.Flag(u"Palette", c.NightPalette());
    write.Number(u"Screen", c.screenMode);
    // The context's, in the order its constructor reads them.
    write.Flag(u"Orienter", c.courseUp);
    write.Flag(u"Restart", c.restart);
    write.Number(u"OrientSpeed", c.orientSpeedLevel);
    write.Number(u"OrientTurn", c.orientTurnLevel);
    write.Number(u"RerouteDist", c.toleranceLevel);
    write.Number(u"RerouteHDOP", static_cast<i32>(std::lround(c.rerouteQualityLimit * 10)));
    write.Number(u"ShowScale", c.showScale);
    write.Flag(u"NMEA", c.nmeaLog);
    write.Flag(u"ReRoute", c.reRoute);
    write.Flag(u"WaitCursor", c.waitCursor);
    write.Flag(u"WarnNewRoute", c.warnNewRoute);
    write.Flag(u"WarnPassedTurn", c.warnPassedTurn);
    write.Number(u"WarnAngle", c.warnAngle);
    write.Number(u"WarnDistance", c.warnDistance);
    write.Number(u"COMbaud", c.baudIndex);
    write.Number(u"COMport", c.comPort);
    write.Number(u"TouchButtons", static_cast<i32>(c.touchButtons));
    write.Number(u"NextTurnMode", c.panelStyle);
    write.Number(u"Cross2Forward", c.cross2Forward);
    write.Number(u"Cross2Right", c.cross2Right);
    write.Number(u"Cross2Left", c.cross2Left);
    write.Flag(u"TextHoriz", c.horizontalTexts);
    write.Number(u"RouteMode", RouteModeBits(c));
    write.Flag(u"PinnedCar", c.pinnedCar);
    write.Number(u"CarControl", carControl);
    // The document's.
    write.Text(u"MailServer", mailServer);
    write.Number(u"MailPort", mailPort);
    write.Text(u"UpdServer", settings.updateServer);
    write.Number(u"UpdPort", settings.updatePort);
    write.Text(u"UpdLogin", EncodeLogin(settings.login, settings.password, kLoginKey));
    write.Flag(u"UpdLog", settings.updateLog);
    write.Number(u"UpdPeriod", settings.updatePeriod);
    write.Flag(u"WarnErrUpd", settings.warnOnUpdateError);
    write.Text(u"TrafficServer", settings.trafficServer);
    write.Number(u"TrafficPort", settings.trafficPort);
    write.Flag(u"HoldInternet", settings.holdInternet);
    write.Number(u"SendTrafficPeriod", c.trafficPeriod);
    write.Number(u"ConnectTimeout", settings.connectTimeout);
    write.Number(u"ConnectAttemptNum", settings.connectAttempts);
    write.Number(u"ConnectAttemptWait", settings.attemptWait);
    write.Text(u"Buttons", FormatButtons(settings.keys));
    store_.Flush();
    // A kill or a crash after this point loses nothing of the drive.
    context.ReleaseTrackLog();
}

}  // namespace mv::classic
