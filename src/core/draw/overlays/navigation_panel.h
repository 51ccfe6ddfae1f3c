#pragma once

#include <optional>
#include <string>

#include "core/map/context/context.h"
#include "platform/int_types.h"

namespace mv {

struct Maneuver;

// Kinds of the panel's states, beside the router's manoeuvre kinds.
inline constexpr i32 kPanelOffRoute = -1;  // off route, or the route was not found
inline constexpr i32 kPanelNoFix = -2;
inline constexpr i32 kPanelNoSignal = -3;

// What the navigation panel says: the guidance state as the panel shows it.
struct NavigationPanelRequest {
    // The current street, converted for display; none when unknown.
    std::optional<std::u16string> streetText;
    // The next street, "<no name street>" or a state text.
    std::u16string headlineText;
    i32 distanceToManeuver = 0;  // metres; 0 while the route is not followed
    i32 distanceToFinish = 0;    // metres
    i32 speed = -1;              // whole m/s; -1 without a fix
    i32 timeToFinish = 0;        // seconds; 0 unknown
    // The router's manoeuvre kind (1 finish, 3..9 turns), or one of the states above.
    i32 maneuverKind = 0;
    // The junction of the next manoeuvre; none in the state forms.
    const Maneuver* maneuver = nullptr;
};

// Whether the panel takes its landscape form: only in a view wider than high.
inline bool PanelIsLandscape(const ViewRect& view) {
    return view.right > view.bottom;
}

// The texts of the panel in the language of the code page (Russian for 1251).
struct PanelTexts {
    std::u16string_view distanceUnit;
    std::u16string_view speedUnit;
    std::u16string_view timeUnit;
    std::u16string_view noNameStreet;
    std::u16string_view offRoute;
    std::u16string_view routeNotFound;
    std::u16string_view noFix;
    std::u16string_view noSignal;
};
const PanelTexts& PanelTextsFor(u32 codePage);

// The distance to a manoeuvre as the panel writes it: "999", "1.9", "12".
std::u16string PanelDistanceText(i32 metres);
// The distance to the finish with its unit: "850 m", "2.5 km".
std::u16string PanelFinishText(i32 metres, const PanelTexts& texts);
// The time to the finish, "1:02" (with `minuteMark` "1:02'"); "--:--" for 0.
std::u16string PanelTimeText(i32 seconds, bool minuteMark);
// A speed in m/s as whole km/h.
std::u16string PanelSpeedText(i32 speed);
// A router value in the panel's range 0..2147483647.
i32 PanelClamp(u32 value);
// A speed in m/s as the panel's whole metres a second: +0.5 truncated, saturating, 0 for NaN.
i32 PanelSpeed(f64 metresPerSecond);

}  // namespace mv
