#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/document/classic/classic_doc.h"
#include "app/view/classic/held_tap.h"
#include "platform/widgets/menus/menu.h"
#include "platform/window/window.h"
#include "platform/window/window_message.h"

namespace mv {

// The older edition's map window: paints, the arrow keys (each key-down and repeat one scroll
// step, the release the end of the scroll), the keys the Buttons setting gives commands, the
// stylus with the touch buttons over the map and the point menu of a held tap, the document's
// timers; and three keys of its own: P the perspective (0 or 0.2), N the night palette, S
// whether the stylus pans or zooms. A resume posted by the power thread starts the guidance
// again.
class ClassicView {
public:
    // What the view asks of the frame around it; an unset one does nothing.
    struct Hooks {
        // Carries out a command as the menus do.
        std::function<void(u32 command)> runCommand;
        // Opens `menu` at the screen point `at`; its choice comes back as a command.
        std::function<void(platform::Menu menu, platform::Point at)> trackPopupMenu;
    };

    ClassicView(classic::ClassicDoc& doc, platform::Window& window, Hooks hooks = {});
    ClassicView(const ClassicView&) = delete;
    ClassicView& operator=(const ClassicView&) = delete;

    void Handle(const platform::Message& message);

    // The view's share of the commands: the point menu's.
    static bool TakesCommand(u32 id);
    void OnCommand(u32 id);

private:
    void OnPaint();
    void OnKeyDown(u32 key, u32 repeat);
    void OnKeyUp(u32 key);
    // A touch button under the stylus's release carries out its command; false when none is.
    bool OnTouchButton(i32 x, i32 y);
    // A held tap opens the point menu where it was pressed, and the map stays where it was.
    void OnHeldTap(IntPoint at);
    // The point menu of a held tap at client point (x, y), with the edits of the road under it
    // when the road edits are shown; a held tap after No Turn names its second road instead.
    void ShowPointMenu(i32 x, i32 y);
    void CompleteNoTurn(i32 x, i32 y);
    // The road edits of the point menu.
    void OnSpeedLimit(u32 id);
    void OnOneWay();
    void OnNoTurn();
    // After a one-way or no-turn edit: when it was made, the map drawn again and the route
    // sought again unless the route ignores such edits; the tapped and pending roads forgotten.
    void EndTurnEdit(bool edited, bool ignoredByRoute);
    // After an edit the route is sought again, unless its kind ignores what changed.
    void RecalculateAfterEdit(bool ignored);
    void RunCommand(u32 id);
    // What the trace says of the view after a paint, when it changed.
    std::string ViewLine();

    classic::ClassicDoc& doc_;
    classic::AppContext& context_;
    platform::Window& window_;
    Hooks hooks_;
    HeldTap heldTap_;
    std::string lastTrace_;
    // The point of the last held tap, radians; none when it did not convert.
    std::optional<GeoPoint> tappedPoint_;
    // The road under the last held tap (0 none), the side of it tapped (1 or -1), and the first
    // road of a no-turn edit waiting for its second (0 none).
    u32 tappedRoad_ = 0;
    i32 tapDirection_ = 1;
    u32 pendingNoTurnRoad_ = 0;
};

}  // namespace mv
