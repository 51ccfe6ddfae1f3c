#include "app/view/classic/classic_context_settings.h"

#include <cmath>

#include "app/settings/route_mode_bits.h"
#include "app/settings/setting_conversions.h"
#include "app/settings/settings_table.h"
#include "app/view/classic/classic_app_context.h"

namespace mv::classic {
namespace {

// The older context's values, each read with the context's own as its default.
class ClassicSettingsReader {
public:
    explicit ClassicSettingsReader(const platform::SettingsStore& store) : store_(store) {}

    i32 Number(std::u16string_view name, i32 current) const {
        return store_.GetInt(kSettingsSection, name, current);
    }
    bool Flag(std::u16string_view name, bool current) const {
        return Number(name, current ? 1 : 0) != 0;
    }
    // A byte-sized level or value, cut to its type as the device's byte fields kept it.
    i8 SmallNumber(std::u16string_view name, i32 current) const {
        return static_cast<i8>(Number(name, current));
    }

private:
    const platform::SettingsStore& store_;
};

}  // namespace

void ReadClassicContextSettings(const platform::SettingsStore& store, AppContext& context) {
    const ClassicSettingsReader read(store);
    context.courseUp = read.Flag(u"Orienter", context.courseUp);
    context.restart = read.Flag(u"Restart", context.restart);
    context.SetOrientSpeedLevel(read.SmallNumber(u"OrientSpeed", context.orientSpeedLevel));
    context.SetOrientTurnLevel(read.SmallNumber(u"OrientTurn", context.orientTurnLevel));
    context.SetToleranceLevel(read.SmallNumber(u"RerouteDist", context.toleranceLevel));
    // Tenths of the HDOP.
    const i32 hdop = read.Number(u"RerouteHDOP",
                                 static_cast<i32>(std::lround(context.rerouteQualityLimit * 10)));
    context.rerouteQualityLimit = static_cast<f32>(hdop) / 10.0f;
    // 0 no scale, 2 the scale ratio, anything else the metric bar.
    context.showScale = static_cast<i8>(read.Number(u"ShowScale", context.showScale));
    context.nmeaLog = read.Flag(u"NMEA", context.nmeaLog);
    context.SetReRoute(read.Flag(u"ReRoute", context.reRoute));
    context.waitCursor = read.Flag(u"WaitCursor", context.waitCursor);
    const bool newRoute = read.Flag(u"WarnNewRoute", context.warnNewRoute);
    const bool passedTurn = read.Flag(u"WarnPassedTurn", context.warnPassedTurn);
    const auto angle = static_cast<i16>(read.Number(u"WarnAngle", context.warnAngle));
    const auto distance = static_cast<i16>(read.Number(u"WarnDistance", context.warnDistance));
    context.SetWarnings(distance, angle, passedTurn, newRoute);
    const i32 baud = read.Number(u"COMbaud", context.baudIndex);
    const i32 port = read.Number(u"COMport", 0);
    context.SetComPort(port, baud, -100);
    context.touchButtons = static_cast<u32>(read.Number(u"TouchButtons", 252));
    context.SetNightPalette(read.Flag(u"Palette", false));
    context.panelStyle = static_cast<u8>(read.Number(u"NextTurnMode", 0));
    context.cross2Forward = static_cast<i16>(read.Number(u"Cross2Forward", context.cross2Forward));
    context.cross2Right = static_cast<i16>(read.Number(u"Cross2Right", context.cross2Right));
    context.cross2Left = static_cast<i16>(read.Number(u"Cross2Left", context.cross2Left));
    context.screenMode = static_cast<u8>(read.Number(u"Screen", 0));
    const i32 finishLatitude = read.Number(u"FinishLat", 0);
    const i32 finishLongitude = read.Number(u"FinishLon", 0);
    if (finishLatitude != 0)
        context.SetRouteFinish(AngleFromStored(finishLatitude), AngleFromStored(finishLongitude));
    context.horizontalTexts = read.Flag(u"TextHoriz", false);
    SetRouteModeBits(context, read.Number(u"RouteMode", 0));
    context.pinnedCar = read.Flag(u"PinnedCar", context.pinnedCar);
}

}  // namespace mv::classic
