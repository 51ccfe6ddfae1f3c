#pragma once

#include "platform/int_types.h"
#include "platform/widgets/controls/dialog_template.h"

namespace mv {

// The settings pages' and the key dialog's templates, each English id followed by its Russian
// one, and the ids of the controls the program fills and reads.
inline constexpr u32 kGpsPageTemplate = 234;
inline constexpr u32 kTrafficPageTemplate = 236;
inline constexpr u32 kControlPageTemplate = 238;
inline constexpr u32 kViewPageTemplate = 240;
inline constexpr u32 kRouterPageTemplate = 242;
inline constexpr u32 kKeyDialogTemplate = 226;

namespace view_page {
inline constexpr u32 kLanguage = 1021;
inline constexpr u32 kLayers = 1081;
inline constexpr u32 kLayersGroup = 1082;
inline constexpr u32 kShowScale = 1010;
inline constexpr u32 kAutoZoom = 1105;
inline constexpr u32 kShowJams = 1123;
inline constexpr u32 kInclination = 1125;
inline constexpr u32 kHorizontalTexts = 1093;
// The older edition's course-up box, with its speed and turn lists and their labels.
inline constexpr u32 kCourseUp = 1005;
inline constexpr u32 kOrientSpeed = 1006;
inline constexpr u32 kOrientTurn = 1007;
inline constexpr u32 kOrientSpeedLabel = 1008;
inline constexpr u32 kOrientTurnLabel = 1009;
}  // namespace view_page

namespace control_page {
inline constexpr u32 kUseButtons = 230;
inline constexpr u32 kOperation = 231;
inline constexpr u32 kFullScreen = 1099;
inline constexpr u32 kBookmarks = 1100;
inline constexpr u32 kFind = 1101;
inline constexpr u32 kZoom = 1102;
inline constexpr u32 kPosition = 1103;
inline constexpr u32 kInvisible = 1104;
inline constexpr u32 kFastFind = 1112;
// The older edition's language list, which the current edition has on the View page.
inline constexpr u32 kLanguage = 1021;
}  // namespace control_page

namespace router_page {
inline constexpr u32 kRerouteDistance = 1011;
inline constexpr u32 kOptimal = 1094;
inline constexpr u32 kShortest = 1095;
inline constexpr u32 kEmergency = 1096;
inline constexpr u32 kPedestrian = 1097;
inline constexpr u32 kShowSpeed = 1122;
inline constexpr u32 kPanelStyle = 1124;
inline constexpr u32 kWarningTime = 1117;
inline constexpr u32 kWarnNewRoute = 1118;
}  // namespace router_page

namespace gps_page {
inline constexpr u32 kPort = 1001;
inline constexpr u32 kSpeed = 1015;
inline constexpr u32 kBluetooth = 1113;
inline constexpr u32 kRestart = 1083;
inline constexpr u32 kCourseUp = 1005;
}  // namespace gps_page

namespace traffic_page {
inline constexpr u32 kLogin = 1038;
inline constexpr u32 kPassword = 1039;
inline constexpr u32 kSendPeriod = 1041;
inline constexpr u32 kUpdatePeriod = 1040;
inline constexpr u32 kJamSuspicion = 1080;
inline constexpr u32 kHoldInternet = 1053;
inline constexpr u32 kWarnOnError = 1119;
}  // namespace traffic_page

namespace key_dialog {
inline constexpr u32 kCode = 228;
inline constexpr u32 kOperation = 229;
inline constexpr u32 kClear = 513;
}  // namespace key_dialog

// The template `englishId` of the edition built, in the language of `codePage`: the Russian one
// (englishId + 1) under code page 1251. The View page's for an unknown id. The older edition's
// GPS, Control and View pages have controls of their own; its other pages are the current's.
const platform::DialogTemplate& SettingsTemplate(u32 englishId, i32 codePage);

}  // namespace mv
