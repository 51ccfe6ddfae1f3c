#include "app/view/key_input.h"

#include <algorithm>
#include <cstdint>

#include "app/resources/command_ids.h"
#include "app/shell/trace.h"
#include "platform/window/window_message.h"

namespace mv {
namespace {

namespace key = platform::key;

// The unit step of the fixed direction keys; none for another key.
std::optional<IntPoint> FixedDirection(u32 code) {
    switch (code) {
        case key::kLeft:
            return IntPoint{-1, 0};
        case key::kUp:
            return IntPoint{0, -1};
        case key::kRight:
            return IntPoint{1, 0};
        case key::kDown:
            return IntPoint{0, 1};
        default:
            return std::nullopt;
    }
}

// The unit step of a direction operation; none for another.
std::optional<IntPoint> DirectionOf(KeyOperation operation) {
    switch (operation) {
        case KeyOperation::kLeft:
            return IntPoint{-1, 0};
        case KeyOperation::kUp:
            return IntPoint{0, -1};
        case KeyOperation::kRight:
            return IntPoint{1, 0};
        case KeyOperation::kDown:
            return IntPoint{0, 1};
        default:
            return std::nullopt;
    }
}

// The document command that an operation runs; 0 for those that are not commands.
u32 CommandOf(KeyOperation operation) {
    switch (operation) {
        case KeyOperation::kBookmarks:
            return kCommandBookmarks;
        case KeyOperation::kFind:
            return kCommandFind;
        case KeyOperation::kHighlightOff:
            return kCommandHighlightOff;
        case KeyOperation::kRouteOverview:
            return kCommandRouteOverview;
        case KeyOperation::kRemoveRoute:
            return kCommandRouteRemove;
        case KeyOperation::kGps:
            return kCommandGps;
        case KeyOperation::kUpdate:
            return kCommandUpdate;
        case KeyOperation::kJams:
            return kCommandJams;
        case KeyOperation::kFullScreen:
            return kCommandFullScreen;
        case KeyOperation::kNightPalette:
            return kCommandNightPalette;
        default:
            return 0;
    }
}

IntPoint Scaled(IntPoint step, i32 n) {
    return {step.x * n, step.y * n};
}

}  // namespace

void KeyInput::SetCursorMode(bool on) {
    if (cursorMode_ == on) return;
    cursorMode_ = on;
    Trace(on ? "cursor 1" : "cursor 0");
}

bool KeyInput::Step(IntPoint step, bool end) {
    const auto act = [&] {
        return end ? host_.EndScroll(step.x, step.y) : host_.ScrollStep(step.x, step.y) != 0;
    };
    if (cursorMode_ && host_.ScrollOffset(nullptr)) {
        host_.EnterMenuMode();
        const bool result = act();
        host_.LeaveMenuMode();
        return result;
    }
    if (cursorMode_) SetCursorMode(false);
    return act();
}

bool KeyInput::OnKeyDown(u32 code, u32 repeat) {
    const CommandKeyCodes keys = host_.KeyTable();
    const i32 n = static_cast<i32>(std::min<u32>(repeat, INT16_MAX));
    const std::optional<KeyOperation> operation = keys.Find(code);
    std::optional<IntPoint> direction = cursorMode_ ? FixedDirection(code)
                                        : operation ? DirectionOf(*operation)
                                                    : std::nullopt;
    bool redraw = false;
    if (direction) {
        redraw = Step(Scaled(*direction, n), false);
    } else if ((operation && !DirectionOf(*operation)) || (cursorMode_ && code == key::kEnter)) {
        // The press starts, so that the context can tell a short from a long one.
        if (host_.ScrollOffset(nullptr)) {
            host_.EnterMenuMode();
            redraw = host_.ScrollStep(0, 0) != 0;
            host_.LeaveMenuMode();
        } else {
            redraw = host_.ScrollStep(0, 0) != 0;
        }
    } else {
        return false;
    }
    ++keyPending_;
    if (redraw) host_.RequestRedraw();
    return true;
}

bool KeyInput::CentreOnCrossHair() {
    IntPoint offset;
    if (!host_.ScrollOffset(&offset)) return false;
    const IntPoint centre = ViewCentre(host_.ViewRectangle());
    host_.MoveToScreenPoint(centre.x + offset.x, centre.y + offset.y);
    return true;
}

bool KeyInput::CursorKeyUp(u32 code, const CommandKeyCodes& keys, bool& changed) {
    if (const std::optional<IntPoint> direction = FixedDirection(code)) {
        changed = Step(*direction, true);
        return true;
    }
    SetCursorMode(false);
    if (code == keys.Code(KeyOperation::kZoomIn) || code == keys.Code(KeyOperation::kZoomOut)) {
        const bool in = code == keys.Code(KeyOperation::kZoomIn);
        if (!CentreOnCrossHair()) return true;
        Trace(in ? "key 0" : "key 1");
        changed = in ? host_.ZoomIn() : host_.ZoomOut();
        return true;
    }
    if (code == key::kEnter) {
        host_.EnterMenuMode();
        host_.EndScroll(0, 0);
        host_.LeaveMenuMode();
        changed = true;
        return true;
    }
    host_.RequestRedraw();
    return false;
}

bool KeyInput::OnKeyUp(u32 code) {
    if (keyPending_ == 0) return true;
    keyPending_ = 0;
    const CommandKeyCodes keys = host_.KeyTable();
    bool changed = false;
    if (!cursorMode_ || !CursorKeyUp(code, keys, changed)) {
        const std::optional<KeyOperation> operation = keys.Find(code);
        if (!operation) {
            keyPending_ = 1;
            return false;
        }
        Trace("key " + std::to_string(static_cast<u32>(*operation)));
        changed = Run(*operation);
    }
    if (changed) host_.RequestRedraw();
    return true;
}

bool KeyInput::Run(KeyOperation operation) {
    if (const std::optional<IntPoint> direction = DirectionOf(operation)) {
        return host_.EndScroll(direction->x, direction->y);
    }
    if (const u32 command = CommandOf(operation)) {
        host_.RunCommand(command);
        return false;
    }
    switch (operation) {
        case KeyOperation::kZoomIn:
            return host_.ZoomIn();
        case KeyOperation::kZoomOut:
            return host_.ZoomOut();
        case KeyOperation::kStepBack:
            return host_.StepBack();
        case KeyOperation::kPosition:
            if (!host_.FollowedWithSignal()) host_.RunCommand(kCommandPosition);
            return false;
        case KeyOperation::kMinimize:
            host_.Minimize();
            return false;
        case KeyOperation::kSwitchScreen:
            host_.ToggleScreenMode();
            return false;
        case KeyOperation::kCursor:
            return ToggleCursor();
        default:
            return false;
    }
}

bool KeyInput::ToggleCursor() {
    host_.LeaveMenuMode();
    const bool changed = host_.EndScroll(0, 0);
    if (!host_.MenuMode()) return changed;
    host_.StopFollowGps();
    // The cross-hair is drawn, goes a step left and comes back to the centre: an offset of 0
    // stays in progress.
    host_.ScrollStep(-1, 0);
    host_.ScrollStep(-1, 0);
    host_.EndScroll(-1, 0);
    host_.ScrollStep(1, 0);
    host_.ScrollStep(1, 0);
    // Only a step that moved the map asks for a paint: a paint ends the offset the cross-hair
    // lives in and draws the map over it.
    const bool moved = host_.EndScroll(1, 0);
    SetCursorMode(host_.ScrollOffset(nullptr));
    host_.LeaveMenuMode();
    return moved;
}

}  // namespace mv
