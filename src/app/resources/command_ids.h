#pragma once

#include "edition_value.h"
#include "platform/int_types.h"

namespace mv {

// The older edition numbers a few commands and timers one above or below the current one's.
inline constexpr bool kOlderIds = kEdition == Edition::Classic;

// Command identifiers of the menus, the command bar, the tap zones and the hardware keys.
inline constexpr u32 kCommandAutoZoom = 302;
inline constexpr u32 kCommandCloseMenu = 207;
inline constexpr u32 kCommandOverview = 32776;
inline constexpr u32 kCommandZoomIn = 32777;
inline constexpr u32 kCommandZoomOut = 32778;
// The bookmark zone and the context menu's Add Bookmark.
inline constexpr u32 kCommandAddBookmark = 32779;
// The scale presets, 1 : 1 000 to 1 : 250 000 000; the menus offer 32782 to 32796.
inline constexpr u32 kCommandFirstScale = 32780;
inline constexpr u32 kCommandLastScale = 32797;
inline constexpr u32 kCommandStepBack = 32798;
inline constexpr u32 kCommandGps = 32799;
inline constexpr u32 kCommandSettings = 32800;
inline constexpr u32 kCommandPosition = 32801;
inline constexpr u32 kCommandFind = 32802;
inline constexpr u32 kCommandHighlightOff = 32803;
inline constexpr u32 kCommandStartOfRoute = 32804;
inline constexpr u32 kCommandFinishOfRoute = 32805;
inline constexpr u32 kCommandRouteRemove = 32806;
inline constexpr u32 kCommandOrientNorth = 32808;
inline constexpr u32 kCommandRouteOverview = 32812;
inline constexpr u32 kCommandWriteTrack = 32813;
inline constexpr u32 kCommandBookmarks = 32818;
inline constexpr u32 kCommandSelectViewByStylus = 32819;
// The speed items of the context menu: class (id - 32823) x 10 km/h, 32823 "No way".
inline constexpr u32 kCommandNoWay = 32823;
inline constexpr u32 kCommandLastSpeed = 32835;
inline constexpr u32 kCommandTrafficSpeed = 32837;
inline constexpr u32 kCommandTrafficSave = 32838;
inline constexpr u32 kCommandTrafficReset = 32839;
inline constexpr u32 kCommandOneWay = kOlderIds ? 32841 : 32840;
inline constexpr u32 kCommandNoTurn = kOlderIds ? 32842 : 32841;
inline constexpr u32 kCommandNoTurnEdit = 32843;
inline constexpr u32 kCommandOneWayEdit = kOlderIds ? 32844 : 32845;
inline constexpr u32 kCommandSetCenter = kOlderIds ? 32855 : 32854;
inline constexpr u32 kCommandSplitTraffic = 32859;
inline constexpr u32 kCommandUpdate = kOlderIds ? 32861 : 32860;
inline constexpr u32 kCommandJams = kOlderIds ? 32863 : 32862;
inline constexpr u32 kCommandFullScreen = 32868;
inline constexpr u32 kCommandNightPalette = 32877;
inline constexpr u32 kCommandScreenMap = 32878;
inline constexpr u32 kCommandPerspective = 32879;
inline constexpr u32 kCommandMovingScheme = 32881;
inline constexpr u32 kCommandMonitoring = 32882;
inline constexpr u32 kCommandOpenMaps = 57601;
inline constexpr u32 kCommandAbout = 57664;
inline constexpr u32 kCommandExit = 57665;
inline constexpr u32 kCommandHelp = 57670;

// The document's timers on the view's window.
inline constexpr u32 kJamsTimer = kOlderIds ? 27 : 16;
inline constexpr u32 kUpdateTimer = kOlderIds ? 33 : 23;

}  // namespace mv
