#pragma once

#include "platform/widgets/menus/menu.h"

namespace mv {

// The road-edit display bits.
inline constexpr u32 kRoadEditOneWay = 1;
inline constexpr u32 kRoadEditNoTurn = 2;
inline constexpr u32 kRoadEditSpeed = 4;

// What the context menu of a tapped point offers, as ShowContextMenu finds it.
struct ContextMenuState {
    bool russian = false;
    bool fullScreen = false;
    // The tapped point converted to a geographic point: the point items act on it.
    bool pointKnown = true;
    // The road-edit display bits (1 one-way, 2 no-turn, 4 speed) and whether a road was found.
    u32 displayBits = 0;
    bool road = false;
    // The road's speed classes per direction, -1 none; the tap's side of it, 1 or -1.
    i32 forward = -1;
    i32 backward = -1;
    i32 tapDirection = 1;
    // The road's two directions may be edited apart: equal speeds, not already split, open both
    // ways.
    bool splittable = false;
    // The receiver runs on a configured port: the vehicle is the start.
    bool gpsRunning = false;
};

// Puts the first submenu of menu resource `id`, then a separator, on top of `target`, or-ing
// `checked` into each item: so each merge lays its items over what was there.
void BuildTrafficMenu(platform::Menu& target, u32 id, bool checked);

// The context menu: the point items under the merged road-edit popups (from the top No Turn,
// One Way, the speeds, Split traffic, Full Screen, each followed by a separator), the speed of
// the tapped direction checked, Start of Route greyed while the receiver runs, and the point
// items greyed when the point is not known.
platform::Menu BuildContextMenu(const ContextMenuState& state);

}  // namespace mv
