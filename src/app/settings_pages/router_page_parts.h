#pragma once

#include <optional>

#include "core/map/context/context.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

// The Router page's values, in either edition.
struct RouterPageValues {
    i32 toleranceLevel = 0;
    // The route type flags: ignore speed, ignore no-turns, ignore everything.
    u8 routeFlags = 0;
    bool showSpeed = false;
    // "NavPanStyle", 1 or 2.
    i32 panelStyle = 1;
    u16 warnTime = 3;
    bool warnNewRoute = false;
};

// What the user left on the page; a list without a selection keeps its stored value.
struct RouterPageChoice {
    std::optional<i32> toleranceLevel;
    // The checked radio's flags.
    std::optional<u8> routeFlags;
    bool showSpeed = false;
    std::optional<i32> panelStyle;
    std::optional<u16> warnTime;
    bool warnNewRoute = false;
};

void InitRouterControls(platform::Dialog& page, const RouterPageValues& values);
RouterPageChoice ReadRouterControls(platform::Dialog& page);

// Sets the context's route type flags (those RouteModeBits reads), clear bits included.
void SetRouteFlags(jContext& context, u8 flags);

}  // namespace mv
