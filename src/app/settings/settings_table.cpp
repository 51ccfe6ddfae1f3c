#include "app/settings/settings_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/app_context.h"
#include "app/settings/atlas_setting.h"
#include "app/settings/document_settings.h"
#include "app/settings/login_scrambling.h"
#include "app/settings/setting_conversions.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/view/tilted_view.h"

namespace mv {
namespace {

using platform::SettingValue;
using Stored = std::optional<SettingValue>;
using enum SettingKind;
using enum SettingDefault;
using enum SettingReader;
using enum SettingWriter;

// Devices whose displays lose lines one pixel wide.
constexpr std::u16string_view kThinLineDevices[] = {u"X500V03", u"AnyData Net"};

i32 SettingNumber(const SettingValue& value) {
    return std::get<i32>(value);
}
const std::u16string& SettingText(const SettingValue& value) {
    return std::get<std::u16string>(value);
}
Stored StoredFlag(bool on) {
    return on ? 1 : 0;
}
bool IsSettingSet(const SettingValue& value) {
    return SettingNumber(value) != 0;
}
AppContext& ContextOf(SettingsSubject& subject) {
    return subject.context;
}
DocumentSettings& DocumentOf(SettingsSubject& subject) {
    return *subject.document;
}

// The point under the view's top-left pixel, when that pixel is on the map.
std::optional<GeoPoint> ViewCorner(SettingsSubject& subject) {
    GeoPoint corner;
    if (!ContextOf(subject).ScreenToGeo(0, 0, corner)) return std::nullopt;
    return corner;
}

void SetLimit(SettingsSubject& subject, std::size_t which, i32 value) {
    std::array<i32, 4> limits{-1, -1, -1, -1};
    limits[which] = value;
    ContextOf(subject).SetLimits(limits[0], limits[1], limits[2], limits[3]);
}

void CopyMapperDir(SettingsSubject& subject, std::u16string_view folder) {
    if (folder.empty()) return;
    auto& field = ContextOf(subject).mapperDir;
    const std::size_t kept = std::min(folder.size(), field.size() - 1);
    std::fill(std::copy_n(folder.begin(), kept, field.begin()), field.end(), u'\0');
}

bool JamSuspicionOn(SettingsSubject& subject) {
    AppContext& context = ContextOf(subject);
    const ScopedLock lock(context.PositionLock());
    return lock.held() && context.navigation.slowMovement != nullptr;
}

Stored AtlasText(SettingsSubject& subject) {
    AppContext& context = ContextOf(subject);
    // The GPS thread replaces the atlas under this lock.
    const ScopedLock lock(context.PositionLock());
    if (!lock.held()) return std::nullopt;
    return AtlasSettingText(context.coverage);
}

u8 RouteModeBits(const jContext& context) {
    return static_cast<u8>((context.routeOption1 != 0 ? 1 : 0) |
                           (context.routeOption2 != 0 ? 2 : 0) |
                           (context.routeOption3 != 0 ? 4 : 0));
}

void SetRouteModeBits(jContext& context, i32 bits) {
    // A clear bit leaves its flag as it is.
    if ((bits & 1) != 0) context.routeOption1 = 1;
    if ((bits & 2) != 0) context.routeOption2 = 1;
    if ((bits & 4) != 0) context.routeOption3 = 1;
}

void TakeButtons(SettingsSubject& subject, bool asked) {
    using Buttons = DocumentSettings::Buttons;
    Buttons& state = DocumentOf(subject).hardwareButtons;
    state = asked ? Buttons::kRequested : Buttons::kNotRequested;
    if (asked && subject.takeButtons && subject.takeButtons()) state = Buttons::kTaken;
}

constexpr SettingEntry kTable[] = {
    // The start-up's.
    {u"Language", kNumber, kFixed, 0, {}, kStartUp, kOwn, 0, nullptr, nullptr},
    {u"FullScreen",
     kNumber,
     kFixed,
     0,
     {},
     kStartUp,
     kClose,
     4,
     [](SettingsSubject& s) { return StoredFlag(s.fullScreen); },
     nullptr},

    // The context's, in the order its constructor reads them.
    {u"No1PixLine",
     kNumber,
     kDevice,
     0,
     {},
     kContext,
     kNever,
     0,
     [](SettingsSubject& s) {
         return StoredFlag(std::ranges::count(kThinLineDevices, s.oemInfo) != 0);
     },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).no1PixLine = IsSettingSet(v) ? 1 : 0;
     }},
    {u"StartLat",
     kNumber,
     kFixed,
     104719755,
     {},
     kContext,
     kClose,
     1,
     [](SettingsSubject& s) -> Stored {
         const std::optional<GeoPoint> corner = ViewCorner(s);
         if (!corner) return std::nullopt;
         return StoredAngle(corner->latitude);
     },
     [](SettingsSubject& s, const SettingValue& v) { s.startLatitude = SettingNumber(v); }},
    {u"StartLon",
     kNumber,
     kFixed,
     52941653,
     {},
     kContext,
     kClose,
     2,
     [](SettingsSubject& s) -> Stored {
         const std::optional<GeoPoint> corner = ViewCorner(s);
         if (!corner) return std::nullopt;
         return StoredAngle(corner->longitude);
     },
     [](SettingsSubject& s, const SettingValue& v) { s.startLongitude = SettingNumber(v); }},
    {u"StartScale",
     kNumber,
     kFixed,
     1000000,
     {},
     kContext,
     kClose,
     3,
     [](SettingsSubject& s) -> Stored { return RoundToInt(ContextOf(s).GetScale()); },
     [](SettingsSubject& s, const SettingValue& v) {
         const GeoPoint corner{AngleFromStored(s.startLatitude), AngleFromStored(s.startLongitude)};
         ContextOf(s).SetView(SettingNumber(v), corner, IntPoint{0, 0});
         ContextOf(s).ClearHistory();
     }},
    {u"Orienter",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     5,
     [](SettingsSubject& s) { return StoredFlag(ContextOf(s).courseUp); },
     [](SettingsSubject& s, const SettingValue& v) { ContextOf(s).SetCourseUp(IsSettingSet(v)); }},
    {u"Restart",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     22,
     [](SettingsSubject& s) { return StoredFlag(ContextOf(s).restartOnTimeout); },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).restartOnTimeout = IsSettingSet(v);
     }},
    {u"RerouteDist",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     6,
     [](SettingsSubject& s) -> Stored { return ContextOf(s).toleranceLevel; },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).SetToleranceLevel(SettingNumber(v));
     }},
    {u"ShowScale",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     4,
     [](SettingsSubject& s) -> Stored { return ContextOf(s).showScale; },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).showScale = static_cast<i8>(SettingNumber(v));
     }},
    {u"WaitCursor",
     kNumber,
     kFixed,
     0,
     {},
     kContext,
     kNever,
     0,
     nullptr,
     [](SettingsSubject&, const SettingValue& v) { WaitCursorScope::Enable(IsSettingSet(v)); }},
    {u"WarnNewRoute",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     8,
     [](SettingsSubject& s) { return StoredFlag(ContextOf(s).warnNewRoute != 0); },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).SetRouteDefaults(ContextOf(s).warnTime, IsSettingSet(v) ? 1 : 0);
     }},
    {u"WarnTime",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     9,
     [](SettingsSubject& s) -> Stored { return ContextOf(s).warnTime; },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).SetRouteDefaults(static_cast<u16>(SettingNumber(v)),
                                       ContextOf(s).warnNewRoute);
     }},
    {u"COMbaud",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     3,
     [](SettingsSubject& s) -> Stored { return ContextOf(s).baudIndex; },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).SetComPort(ContextOf(s).comPort, SettingNumber(v));
     }},
    {u"COMport",
     kNumber,
     kFixed,
     0,
     {},
     kContext,
     kBulk,
     2,
     [](SettingsSubject& s) -> Stored { return ContextOf(s).comPort; },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).SetComPort(SettingNumber(v), ContextOf(s).baudIndex);
     }},
    {u"TouchButtons",
     kNumber,
     kFixed,
     252,
     {},
     kContext,
     kBulk,
     17,
     [](SettingsSubject& s) -> Stored { return static_cast<i32>(ContextOf(s).touchButtons); },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).touchButtons = TouchButtonsFromStored(SettingNumber(v));
     }},
    {u"Palette",
     kNumber,
     kFixed,
     0,
     {},
     kContext,
     kClose,
     6,
     [](SettingsSubject& s) { return StoredFlag(ContextOf(s).GetNightPalette()); },
     [](SettingsSubject& s, const SettingValue& v) { ContextOf(s).SetNightMode(IsSettingSet(v)); }},
    {u"NextTurnMode",
     kNumber,
     kFixed,
     0,
     {},
     kContext,
     kBulk,
     19,
     [](SettingsSubject& s) -> Stored { return static_cast<i8>(ContextOf(s).nextTurnMode); },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).nextTurnMode = static_cast<u8>(static_cast<i8>(SettingNumber(v)));
     }},
    {u"Cross2UTurn",
     kNumber,
     kFixed,
     -1,
     {},
     kContext,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) { SetLimit(s, 3, SettingNumber(v)); }},
    {u"Cross2Forward",
     kNumber,
     kFixed,
     -1,
     {},
     kContext,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) { SetLimit(s, 2, SettingNumber(v)); }},
    {u"Cross2Right",
     kNumber,
     kFixed,
     -1,
     {},
     kContext,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) { SetLimit(s, 1, SettingNumber(v)); }},
    {u"Cross2Left",
     kNumber,
     kFixed,
     -1,
     {},
     kContext,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) { SetLimit(s, 0, SettingNumber(v)); }},
    {u"Screen",
     kNumber,
     kFixed,
     0,
     {},
     kContext,
     kClose,
     8,
     [](SettingsSubject& s) -> Stored { return ContextOf(s).screenMode; },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).SetScreenMode(SettingNumber(v));
     }},
    {u"FinishLat",
     kNumber,
     kFixed,
     0,
     {},
     kContext,
     kOwn,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) { s.finishLatitude = SettingNumber(v); }},
    {u"FinishLon",
     kNumber,
     kFixed,
     0,
     {},
     kContext,
     kOwn,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) {
         // The context's own SetRouteFinish, which stores both values again.
         if (s.finishLatitude != 0) {
             ContextOf(s).SetRouteFinish(AngleFromStored(s.finishLatitude),
                                         AngleFromStored(SettingNumber(v)));
         }
     }},
    {u"TextHoriz",
     kNumber,
     kFixed,
     0,
     {},
     kContext,
     kBulk,
     23,
     [](SettingsSubject& s) { return StoredFlag(ContextOf(s).horizontalText); },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).horizontalText = IsSettingSet(v);
     }},
    {u"RouteMode",
     kNumber,
     kFixed,
     0,
     {},
     kContext,
     kBulk,
     24,
     [](SettingsSubject& s) -> Stored { return RouteModeBits(ContextOf(s)); },
     [](SettingsSubject& s, const SettingValue& v) {
         SetRouteModeBits(ContextOf(s), SettingNumber(v));
     }},
    {u"AutoZoom",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kClose,
     9,
     [](SettingsSubject& s) { return StoredFlag(ContextOf(s).autoZoom); },
     [](SettingsSubject& s, const SettingValue& v) { ContextOf(s).SetAutoZoom(IsSettingSet(v)); }},
    {u"AutoZoomScale",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     25,
     [](SettingsSubject& s) -> Stored { return ContextOf(s).autoZoomLevel; },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).autoZoomLevel = AutoZoomStepFromStored(SettingNumber(v));
     }},
    {u"RouteScheme",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kClose,
     10,
     [](SettingsSubject& s) { return StoredFlag(ContextOf(s).displayMode != 0); },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).SetMovingScheme(IsSettingSet(v));
     }},
    {u"ShowSpeed",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     26,
     [](SettingsSubject& s) { return StoredFlag(ContextOf(s).showSpeed); },
     [](SettingsSubject& s, const SettingValue& v) { ContextOf(s).showSpeed = IsSettingSet(v); }},
    {u"UseBth",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     27,
     [](SettingsSubject& s) { return StoredFlag(ContextOf(s).useBluetooth); },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).useBluetooth = IsSettingSet(v);
     }},
    {u"MapperDir",
     kText,
     kFixed,
     0,
     {},
     kContext,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) { CopyMapperDir(s, SettingText(v)); }},
    {u"ShowJams",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     28,
     [](SettingsSubject& s) -> Stored { return static_cast<i32>(ContextOf(s).jamsDisplayMode); },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).jamsDisplayMode = static_cast<u32>(SettingNumber(v));
     }},
    {u"NavPanStyle",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     29,
     [](SettingsSubject& s) -> Stored { return ContextOf(s).panelStyle; },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).panelStyle = static_cast<i8>(SettingNumber(v));
     }},
    {u"CameraElevation",
     kNumber,
     kCurrent,
     0,
     {},
     kContext,
     kBulk,
     30,
     [](SettingsSubject&) -> Stored { return StoredTilt(GetPerspectiveTransform().GetTilt()); },
     [](SettingsSubject&, const SettingValue& v) {
         // A tilt outside what the view can show is refused and the current one kept.
         GetPerspectiveTransform().SetTilt(TiltFromStored(SettingNumber(v)));
     }},

    // The document's, in the order its constructor reads them.
    {u"HoldInternet",
     kNumber,
     kFixed,
     1,
     {},
     kDocument,
     kBulk,
     20,
     [](SettingsSubject& s) { return StoredFlag(DocumentOf(s).holdInternet); },
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).holdInternet = IsSettingSet(v);
     }},
    {u"SendTrafficPeriod",
     kNumber,
     kFixed,
     0,
     {},
     kDocument,
     kBulk,
     18,
     [](SettingsSubject& s) -> Stored { return ContextOf(s).sendTrafficPeriod.load(); },
     [](SettingsSubject& s, const SettingValue& v) {
         ContextOf(s).SetSendTrafficPeriod(static_cast<u16>(SettingNumber(v)));
     }},
    {u"JamSuspicion",
     kNumber,
     kFixed,
     0,
     {},
     kDocument,
     kBulk,
     21,
     [](SettingsSubject& s) { return StoredFlag(JamSuspicionOn(s)); },
     [](SettingsSubject& s, const SettingValue& v) {
         // Slow passages are reported by the traffic service: without it there is no point.
         ContextOf(s).EnableJamSuspicion(ContextOf(s).sendTrafficPeriod != 0 && IsSettingSet(v));
     }},
    {u"ClearJams",
     kNumber,
     kFixed,
     1,
     {},
     kDocument,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) { DocumentOf(s).clearJams = IsSettingSet(v); }},
    {u"UpdServer", kText, kFixed, 0, kServiceHost, kDocument, kNever, 0, nullptr,
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).updateServer = SettingText(v);
     }},
    {u"UpdLogin",
     kText,
     kFixed,
     0,
     {},
     kDocument,
     kBulk,
     15,
     [](SettingsSubject& s) -> Stored {
         return EncodeLogin(DocumentOf(s).login, DocumentOf(s).password, kLoginKey);
     },
     [](SettingsSubject& s, const SettingValue& v) {
         ServiceLogin decoded = DecodeLogin(SettingText(v), kLoginKey);
         DocumentOf(s).login = std::move(decoded.login);
         DocumentOf(s).password = std::move(decoded.password);
     }},
    {u"UpdLog",
     kNumber,
     kFixed,
     1,
     {},
     kDocument,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) { DocumentOf(s).updateLog = IsSettingSet(v); }},
    {u"UpdPeriod",
     kNumber,
     kFixed,
     0,
     {},
     kDocument,
     kBulk,
     16,
     [](SettingsSubject& s) -> Stored { return DocumentOf(s).updatePeriod; },
     [](SettingsSubject& s, const SettingValue& v) {
         // The update checks travel with the traffic service.
         DocumentOf(s).updatePeriod =
             ContextOf(s).sendTrafficPeriod != 0 ? static_cast<u16>(SettingNumber(v)) : 0;
     }},
    {u"UpdPort",
     kNumber,
     kFixed,
     1965,
     {},
     kDocument,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).updatePort = static_cast<u16>(SettingNumber(v));
     }},
    {u"TrafficServer", kText, kFixed, 0, kServiceHost, kDocument, kNever, 0, nullptr,
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).trafficServer = SettingText(v);
     }},
    {u"TrafficPort",
     kNumber,
     kFixed,
     1966,
     {},
     kDocument,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).trafficPort = static_cast<u16>(SettingNumber(v));
     }},
    {u"GestControl",
     kNumber,
     kFixed,
     0,
     {},
     kDocument,
     kClose,
     7,
     [](SettingsSubject& s) { return StoredFlag(DocumentOf(s).stylusSelect); },
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).stylusSelect = IsSettingSet(v);
     }},
    {u"UseButtons",
     kNumber,
     kFixed,
     1,
     {},
     kDocument,
     kBulk,
     10,
     [](SettingsSubject& s) {
         return StoredFlag(DocumentOf(s).hardwareButtons !=
                           DocumentSettings::Buttons::kNotRequested);
     },
     [](SettingsSubject& s, const SettingValue& v) { TakeButtons(s, IsSettingSet(v)); }},
    {u"Buttons", kText, kFixed, 0, u"C1 C2 C3 C4", kDocument, kBulk, 13,
     [](SettingsSubject& s) -> Stored { return FormatButtons(DocumentOf(s).keys); },
     [](SettingsSubject& s, const SettingValue& v) {
         ReadButtons(SettingText(v), DocumentOf(s).keys);
     }},
    // Enter and the four arrow keys.
    {u"Joystick", kText, kFixed, 0, u"D 25 26 27 28", kDocument, kBulk, 14,
     [](SettingsSubject& s) -> Stored { return FormatKeyList(DocumentOf(s).keys.joystick); },
     [](SettingsSubject& s, const SettingValue& v) {
         ReadKeyList(SettingText(v), DocumentOf(s).keys.joystick);
     }},
    {u"ConnectAttemptNum",
     kNumber,
     kFixed,
     3,
     {},
     kDocument,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).connectAttempts = static_cast<u16>(SettingNumber(v));
     }},
    {u"ConnectAttemptWait",
     kNumber,
     kFixed,
     1,
     {},
     kDocument,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).attemptWait = static_cast<u16>(SettingNumber(v));
     }},
    {u"ConnectTimeout",
     kNumber,
     kFixed,
     60,
     {},
     kDocument,
     kNever,
     0,
     nullptr,
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).connectTimeout = static_cast<u16>(SettingNumber(v));
     }},
    {u"FastFind",
     kNumber,
     kFixed,
     1,
     {},
     kDocument,
     kBulk,
     11,
     [](SettingsSubject& s) { return StoredFlag(DocumentOf(s).fastFind); },
     [](SettingsSubject& s, const SettingValue& v) { DocumentOf(s).fastFind = IsSettingSet(v); }},
    {u"WarnErrUpd",
     kNumber,
     kFixed,
     0,
     {},
     kDocument,
     kBulk,
     12,
     [](SettingsSubject& s) { return StoredFlag(DocumentOf(s).warnOnUpdateError); },
     [](SettingsSubject& s, const SettingValue& v) {
         DocumentOf(s).warnOnUpdateError = IsSettingSet(v);
     }},

    // Read elsewhere.
    {u"RecentFile", kText, kFixed, 0, {}, kFirstPaint, kOwn, 0, nullptr, nullptr},
    {u"ShowTraffic",
     kNumber,
     kCurrent,
     0,
     {},
     kFirstPaint,
     kBulk,
     7,
     [](SettingsSubject& s) -> Stored { return static_cast<i32>(ContextOf(s).roadEditBits); },
     nullptr},
    {u"JamsApplyed",
     kNumber,
     kFixed,
     0,
     {},
     kFirstPaint,
     kClose,
     5,
     [](SettingsSubject& s) { return StoredFlag(s.jamsApplied); },
     nullptr},
    {u"Atlas", kText, kFixed, 0, {}, kNewDocument, kBulk, 1, AtlasText, nullptr},
    {u"KeyScanEnabled", kText, kFixed, 0, {}, kKeyDialog, kNever, 0, nullptr, nullptr},
    {u"KeyScanDisabled", kText, kFixed, 0, {}, kKeyDialog, kNever, 0, nullptr, nullptr},
};

}  // namespace

std::span<const SettingEntry> SettingsTable() {
    return kTable;
}

}  // namespace mv
