#pragma once

#include "platform/widgets/menus/menu.h"

namespace mv {

// What the map popup menu shows of the map as the right key opens it in menu mode.
struct MapMenuState {
    // A route start or finish is set.
    bool routeEnd = false;
    // The road edits are not saved and the routing chart they apply to is loaded.
    bool trafficEdits = false;
    // The road-edit display: 1 one-way, 2 no turn, 4 speed.
    u32 roadEditBits = 0;
    // The view is turned away from north.
    bool rotated = false;
    bool bookmarks = false;
};

// The first submenu of the map menu in the interface's language with its items set up by
// `state`: route and traffic items greyed when there is nothing to act on, the road-edit display
// items checked by its bits; the view, scale, scheme and close items always available.
platform::Menu MapPopupMenu(const MapMenuState& state);

}  // namespace mv
