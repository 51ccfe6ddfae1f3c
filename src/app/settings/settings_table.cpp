#include "app/settings/settings_table.h"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>

#include "app/settings/atlas_setting.h"
#include "app/settings/document_settings.h"
#include "app/settings/login_scrambling.h"
#include "app/settings/route_mode_bits.h"
#include "app/settings/setting_conversions.h"
#include "app/view/app_context.h"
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

Stored AtlasText(SettingsSubject& subject) {
    AppContext& context = ContextOf(subject);
    // The GPS thread replaces the atlas under this lock.
    const ScopedLock lock(context.PositionLock());
    if (!lock.held()) return std::nullopt;
    return AtlasSettingText(context.coverage);
}

void TakeButtons(SettingsSubject& subject, bool asked) {
    using Buttons = DocumentSettings::Buttons;
    Buttons& state = DocumentOf(subject).hardwareButtons;
    state = asked ? Buttons::kRequested : Buttons::kNotRequested;
    if (asked && subject.takeButtons && subject.takeButtons()) state = Buttons::kTaken;
}

// A member's working value as a number: a flag as 0 or 1, any other member as it is.
template <typename Member>
Stored AsStored(Member value) {
    if constexpr (std::is_same_v<Member, bool>)
        return StoredFlag(value);
    else
        return static_cast<i32>(value);
}
template <auto member>
Stored ContextMember(SettingsSubject& subject) {
    return AsStored(ContextOf(subject).*member);
}
template <auto member>
Stored DocumentMember(SettingsSubject& subject) {
    return AsStored(DocumentOf(subject).*member);
}

// A number read into a member: a flag set by any value but 0, any other member cut to its type.
template <typename Member>
void StoreInto(Member& member, const SettingValue& value) {
    if constexpr (std::is_same_v<Member, bool>)
        member = IsSettingSet(value);
    else
        member = static_cast<Member>(SettingNumber(value));
}
template <auto member>
void SetContextMember(SettingsSubject& subject, const SettingValue& value) {
    StoreInto(ContextOf(subject).*member, value);
}
template <auto member>
void SetDocumentMember(SettingsSubject& subject, const SettingValue& value) {
    StoreInto(DocumentOf(subject).*member, value);
}
template <auto member>
void SetDocumentText(SettingsSubject& subject, const SettingValue& value) {
    DocumentOf(subject).*member = SettingText(value);
}

using StoredFunction = Stored (*)(SettingsSubject&);
using ApplyFunction = void (*)(SettingsSubject&, const SettingValue&);

constexpr SettingEntry NumberEntry(std::u16string_view name, SettingDefault rule, i32 fixed,
                                   SettingReader reader, SettingWriter writer, u8 step,
                                   StoredFunction stored, ApplyFunction apply) {
    return {name, kNumber, rule, fixed, {}, reader, writer, step, stored, apply};
}
constexpr SettingEntry TextEntry(std::u16string_view name, std::u16string_view fixed,
                                 SettingReader reader, SettingWriter writer, u8 step,
                                 StoredFunction stored, ApplyFunction apply) {
    return {name, kText, kFixed, 0, fixed, reader, writer, step, stored, apply};
}
// A number that the context keeps in a member and the bulk writer stores.
template <auto member>
constexpr SettingEntry ContextNumber(std::u16string_view name, u8 step) {
    return NumberEntry(name, kCurrent, 0, kContext, kBulk, step, ContextMember<member>,
                       SetContextMember<member>);
}
// A number that the document keeps in a member.
template <auto member>
constexpr SettingEntry DocumentNumber(std::u16string_view name, i32 fixed, SettingWriter writer,
                                      u8 step) {
    return NumberEntry(name, kFixed, fixed, kDocument, writer, step,
                       writer == kNever ? nullptr : DocumentMember<member>,
                       SetDocumentMember<member>);
}
// One of the limits of the turns, which nothing writes.
template <std::size_t which>
constexpr SettingEntry TurnLimit(std::u16string_view name) {
    return NumberEntry(
        name, kFixed, -1, kContext, kNever, 0, nullptr,
        [](SettingsSubject& s, const SettingValue& v) { SetLimit(s, which, SettingNumber(v)); });
}

Stored CornerLatitude(SettingsSubject& subject) {
    const std::optional<GeoPoint> corner = ViewCorner(subject);
    if (!corner) return std::nullopt;
    return StoredAngle(corner->latitude);
}
Stored CornerLongitude(SettingsSubject& subject) {
    const std::optional<GeoPoint> corner = ViewCorner(subject);
    if (!corner) return std::nullopt;
    return StoredAngle(corner->longitude);
}

void ShowStartView(SettingsSubject& subject, const SettingValue& scale) {
    const GeoPoint corner{AngleFromStored(subject.startLatitude),
                          AngleFromStored(subject.startLongitude)};
    ContextOf(subject).SetView(SettingNumber(scale), corner, IntPoint{0, 0});
    ContextOf(subject).ClearHistory();
}

void SetStoredFinish(SettingsSubject& subject, const SettingValue& longitude) {
    // The context's own SetRouteFinish, which stores both values again.
    if (subject.finishLatitude == 0) return;
    ContextOf(subject).SetRouteFinish(AngleFromStored(subject.finishLatitude),
                                      AngleFromStored(SettingNumber(longitude)));
}

void ReadLogin(SettingsSubject& subject, const SettingValue& stored) {
    ServiceLogin decoded = DecodeLogin(SettingText(stored), kLoginKey);
    DocumentOf(subject).login = std::move(decoded.login);
    DocumentOf(subject).password = std::move(decoded.password);
}

// Short names for the table's lines.
using TableCtx = AppContext;
using TableDoc = DocumentSettings;
using TableSubject = SettingsSubject;
using TableValue = SettingValue;

constexpr SettingEntry kTable[] = {
    // The start-up's.
    NumberEntry(u"Language", kFixed, 0, kStartUp, kOwn, 0, nullptr, nullptr),
    NumberEntry(
        u"FullScreen", kFixed, 0, kStartUp, kClose, 4,
        [](TableSubject& s) { return StoredFlag(s.fullScreen); }, nullptr),

    // The context's, in the order its constructor reads them.
    NumberEntry(
        u"No1PixLine", kDevice, 0, kContext, kNever, 0,
        [](TableSubject& s) {
            return StoredFlag(std::ranges::count(kThinLineDevices, s.oemInfo) != 0);
        },
        SetContextMember<&TableCtx::no1PixLine>),
    NumberEntry(u"StartLat", kFixed, 104719755, kContext, kClose, 1, CornerLatitude,
                [](TableSubject& s, const TableValue& v) { s.startLatitude = SettingNumber(v); }),
    NumberEntry(u"StartLon", kFixed, 52941653, kContext, kClose, 2, CornerLongitude,
                [](TableSubject& s, const TableValue& v) { s.startLongitude = SettingNumber(v); }),
    NumberEntry(
        u"StartScale", kFixed, 1000000, kContext, kClose, 3,
        [](TableSubject& s) -> Stored { return RoundToInt(ContextOf(s).GetScale()); },
        ShowStartView),
    NumberEntry(
        u"Orienter", kCurrent, 0, kContext, kBulk, 5, ContextMember<&TableCtx::courseUp>,
        [](TableSubject& s, const TableValue& v) { ContextOf(s).SetCourseUp(IsSettingSet(v)); }),
    ContextNumber<&TableCtx::restartOnTimeout>(u"Restart", 22),
    NumberEntry(u"RerouteDist", kCurrent, 0, kContext, kBulk, 6,
                ContextMember<&TableCtx::toleranceLevel>,
                [](TableSubject& s, const TableValue& v) {
                    ContextOf(s).SetToleranceLevel(SettingNumber(v));
                }),
    ContextNumber<&TableCtx::showScale>(u"ShowScale", 4),
    NumberEntry(
        u"WaitCursor", kFixed, 0, kContext, kNever, 0, nullptr,
        [](TableSubject&, const TableValue& v) { WaitCursorScope::Enable(IsSettingSet(v)); }),
    NumberEntry(
        u"WarnNewRoute", kCurrent, 0, kContext, kBulk, 8,
        [](TableSubject& s) { return StoredFlag(ContextOf(s).warnNewRoute != 0); },
        [](TableSubject& s, const TableValue& v) {
            ContextOf(s).SetRouteDefaults(ContextOf(s).warnTime, IsSettingSet(v) ? 1 : 0);
        }),
    NumberEntry(u"WarnTime", kCurrent, 0, kContext, kBulk, 9, ContextMember<&TableCtx::warnTime>,
                [](TableSubject& s, const TableValue& v) {
                    ContextOf(s).SetRouteDefaults(static_cast<u16>(SettingNumber(v)),
                                                  ContextOf(s).warnNewRoute);
                }),
    NumberEntry(u"COMbaud", kCurrent, 0, kContext, kBulk, 3, ContextMember<&TableCtx::baudIndex>,
                [](TableSubject& s, const TableValue& v) {
                    ContextOf(s).SetComPort(ContextOf(s).comPort, SettingNumber(v));
                }),
    NumberEntry(u"COMport", kFixed, 0, kContext, kBulk, 2, ContextMember<&TableCtx::comPort>,
                [](TableSubject& s, const TableValue& v) {
                    ContextOf(s).SetComPort(SettingNumber(v), ContextOf(s).baudIndex);
                }),
    NumberEntry(u"TouchButtons", kFixed, 252, kContext, kBulk, 17,
                ContextMember<&TableCtx::touchButtons>,
                [](TableSubject& s, const TableValue& v) {
                    ContextOf(s).touchButtons = TouchButtonsFromStored(SettingNumber(v));
                }),
    NumberEntry(
        u"Palette", kFixed, 0, kContext, kClose, 6,
        [](TableSubject& s) { return StoredFlag(ContextOf(s).GetNightPalette()); },
        [](TableSubject& s, const TableValue& v) { ContextOf(s).SetNightMode(IsSettingSet(v)); }),
    // Kept as a signed byte.
    NumberEntry(
        u"NextTurnMode", kFixed, 0, kContext, kBulk, 19,
        [](TableSubject& s) -> Stored { return static_cast<i8>(ContextOf(s).nextTurnMode); },
        [](TableSubject& s, const TableValue& v) {
            ContextOf(s).nextTurnMode = static_cast<u8>(static_cast<i8>(SettingNumber(v)));
        }),
    TurnLimit<3>(u"Cross2UTurn"),
    TurnLimit<2>(u"Cross2Forward"),
    TurnLimit<1>(u"Cross2Right"),
    TurnLimit<0>(u"Cross2Left"),
    NumberEntry(
        u"Screen", kFixed, 0, kContext, kClose, 8, ContextMember<&TableCtx::screenMode>,
        [](TableSubject& s, const TableValue& v) { ContextOf(s).SetScreenMode(SettingNumber(v)); }),
    NumberEntry(u"FinishLat", kFixed, 0, kContext, kOwn, 0, nullptr,
                [](TableSubject& s, const TableValue& v) { s.finishLatitude = SettingNumber(v); }),
    NumberEntry(u"FinishLon", kFixed, 0, kContext, kOwn, 0, nullptr, SetStoredFinish),
    NumberEntry(u"TextHoriz", kFixed, 0, kContext, kBulk, 23,
                ContextMember<&TableCtx::horizontalText>,
                SetContextMember<&TableCtx::horizontalText>),
    NumberEntry(
        u"RouteMode", kFixed, 0, kContext, kBulk, 24,
        [](TableSubject& s) -> Stored { return RouteModeBits(ContextOf(s)); },
        [](TableSubject& s, const TableValue& v) {
            SetRouteModeBits(ContextOf(s), SettingNumber(v));
        }),
    NumberEntry(
        u"AutoZoom", kCurrent, 0, kContext, kClose, 9, ContextMember<&TableCtx::autoZoom>,
        [](TableSubject& s, const TableValue& v) { ContextOf(s).SetAutoZoom(IsSettingSet(v)); }),
    NumberEntry(u"AutoZoomScale", kCurrent, 0, kContext, kBulk, 25,
                ContextMember<&TableCtx::autoZoomLevel>,
                [](TableSubject& s, const TableValue& v) {
                    ContextOf(s).autoZoomLevel = AutoZoomStepFromStored(SettingNumber(v));
                }),
    NumberEntry(
        u"RouteScheme", kCurrent, 0, kContext, kClose, 10,
        [](TableSubject& s) { return StoredFlag(ContextOf(s).displayMode != 0); },
        [](TableSubject& s, const TableValue& v) {
            ContextOf(s).SetMovingScheme(IsSettingSet(v));
        }),
    ContextNumber<&TableCtx::showSpeed>(u"ShowSpeed", 26),
    ContextNumber<&TableCtx::useBluetooth>(u"UseBth", 27),
    TextEntry(u"MapperDir", {}, kContext, kNever, 0, nullptr,
              [](TableSubject& s, const TableValue& v) { CopyMapperDir(s, SettingText(v)); }),
    ContextNumber<&TableCtx::jamsDisplayMode>(u"ShowJams", 28),
    ContextNumber<&TableCtx::panelStyle>(u"NavPanStyle", 29),
    NumberEntry(
        u"CameraElevation", kCurrent, 0, kContext, kBulk, 30,
        [](TableSubject&) -> Stored { return StoredTilt(GetPerspectiveTransform().GetTilt()); },
        [](TableSubject&, const TableValue& v) {
            // A tilt outside what the view can show is refused and the current one kept.
            GetPerspectiveTransform().SetTilt(TiltFromStored(SettingNumber(v)));
        }),

    // The document's, in the order its constructor reads them.
    DocumentNumber<&TableDoc::holdInternet>(u"HoldInternet", 1, kBulk, 20),
    NumberEntry(
        u"SendTrafficPeriod", kFixed, 0, kDocument, kBulk, 18,
        [](TableSubject& s) -> Stored { return ContextOf(s).sendTrafficPeriod.load(); },
        [](TableSubject& s, const TableValue& v) {
            ContextOf(s).SetSendTrafficPeriod(static_cast<u16>(SettingNumber(v)));
        }),
    NumberEntry(
        u"JamSuspicion", kFixed, 0, kDocument, kBulk, 21,
        [](TableSubject& s) { return StoredFlag(JamSuspicionOn(ContextOf(s))); },
        [](TableSubject& s, const TableValue& v) {
            // Slow passages are reported by the traffic service: without it they are not
            // looked for.
            ContextOf(s).EnableJamSuspicion(ContextOf(s).sendTrafficPeriod != 0 && IsSettingSet(v));
        }),
    DocumentNumber<&TableDoc::clearJams>(u"ClearJams", 1, kNever, 0),
    TextEntry(u"UpdServer", kServiceHost, kDocument, kNever, 0, nullptr,
              SetDocumentText<&TableDoc::updateServer>),
    TextEntry(
        u"UpdLogin", {}, kDocument, kBulk, 15,
        [](TableSubject& s)
            -> Stored { return EncodeLogin(DocumentOf(s).login, DocumentOf(s).password, kLoginKey); },
        ReadLogin),
    DocumentNumber<&TableDoc::updateLog>(u"UpdLog", 1, kNever, 0),
    NumberEntry(
        u"UpdPeriod", kFixed, 0, kDocument, kBulk, 16, DocumentMember<&TableDoc::updatePeriod>,
        [](TableSubject& s, const TableValue& v) {
            // The update checks travel with the traffic service.
            DocumentOf(s).updatePeriod =
                ContextOf(s).sendTrafficPeriod != 0 ? static_cast<u16>(SettingNumber(v)) : 0;
        }),
    DocumentNumber<&TableDoc::updatePort>(u"UpdPort", 1965, kNever, 0),
    TextEntry(u"TrafficServer", kServiceHost, kDocument, kNever, 0, nullptr,
              SetDocumentText<&TableDoc::trafficServer>),
    DocumentNumber<&TableDoc::trafficPort>(u"TrafficPort", 1966, kNever, 0),
    DocumentNumber<&TableDoc::stylusSelect>(u"GestControl", 0, kClose, 7),
    NumberEntry(
        u"UseButtons", kFixed, 1, kDocument, kBulk, 10,
        [](TableSubject& s) {
            return StoredFlag(DocumentOf(s).hardwareButtons != TableDoc::Buttons::kNotRequested);
        },
        [](TableSubject& s, const TableValue& v) { TakeButtons(s, IsSettingSet(v)); }),
    TextEntry(
        u"Buttons", u"C1 C2 C3 C4", kDocument, kBulk, 13,
        [](TableSubject& s) -> Stored { return FormatButtons(DocumentOf(s).keys); },
        [](TableSubject& s, const TableValue& v) {
            ReadButtons(SettingText(v), DocumentOf(s).keys);
        }),
    // Enter and the four arrow keys.
    TextEntry(
        u"Joystick", u"D 25 26 27 28", kDocument, kBulk, 14,
        [](TableSubject& s) -> Stored { return FormatKeyList(DocumentOf(s).keys.joystick); },
        [](TableSubject& s, const TableValue& v) {
            ReadKeyList(SettingText(v), DocumentOf(s).keys.joystick);
        }),
    DocumentNumber<&TableDoc::connectAttempts>(u"ConnectAttemptNum", 3, kNever, 0),
    DocumentNumber<&TableDoc::attemptWait>(u"ConnectAttemptWait", 1, kNever, 0),
    DocumentNumber<&TableDoc::connectTimeout>(u"ConnectTimeout", 60, kNever, 0),
    DocumentNumber<&TableDoc::fastFind>(u"FastFind", 1, kBulk, 11),
    DocumentNumber<&TableDoc::warnOnUpdateError>(u"WarnErrUpd", 0, kBulk, 12),

    // Read elsewhere.
    TextEntry(u"RecentFile", {}, kFirstPaint, kOwn, 0, nullptr, nullptr),
    NumberEntry(u"ShowTraffic", kCurrent, 0, kFirstPaint, kBulk, 7,
                ContextMember<&TableCtx::roadEditBits>, nullptr),
    NumberEntry(
        u"JamsApplyed", kFixed, 0, kFirstPaint, kClose, 5,
        [](TableSubject& s) { return StoredFlag(ContextOf(s).jamsShown); }, nullptr),
    TextEntry(u"Atlas", {}, kNewDocument, kBulk, 1, AtlasText, nullptr),
    TextEntry(u"KeyScanEnabled", {}, kKeyDialog, kNever, 0, nullptr, nullptr),
    TextEntry(u"KeyScanDisabled", {}, kKeyDialog, kNever, 0, nullptr, nullptr),
};

}  // namespace

bool JamSuspicionOn(AppContext& context) {
    const ScopedLock lock(context.PositionLock());
    return lock.held() && context.navigation.slowMovement != nullptr;
}

std::span<const SettingEntry> SettingsTable() {
    return kTable;
}

}  // namespace mv
