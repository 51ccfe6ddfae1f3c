#pragma once

#include "app/view/view_input_host.h"

namespace mv {

// What the hardware buttons and the direction pad do on the map screen: the direction keys
// scroll while held and the release applies the scroll; every other assigned key acts on its
// release; the cursor operation shows a cross-hair that the direction keys then move.
class KeyInput {
public:
    explicit KeyInput(ViewInputHost& host) : host_(host) {}

    // False when the key is not the view's: the framework's default handling takes it.
    bool OnKeyDown(u32 code, u32 repeat);
    bool OnKeyUp(u32 code);

    bool CursorMode() const { return cursorMode_; }
    u32 KeyPending() const { return keyPending_; }

private:
    // A scroll step, or with a unit step its end, moving the cross-hair in menu mode while an
    // offset is in progress. Whether a redraw is needed.
    bool Step(IntPoint step, bool end);
    // The key-up in cursor mode; false when the key then acts in normal mode.
    bool CursorKeyUp(u32 code, const CommandKeyCodes& keys, bool& changed);
    // The operation of the key table; whether it changed the view.
    bool Run(KeyOperation operation);
    bool ToggleCursor();
    // Centres the view on the cross-hair; false when none is out.
    bool CentreOnCrossHair();
    void SetCursorMode(bool on);

    ViewInputHost& host_;
    u32 keyPending_ = 0;
    bool cursorMode_ = false;
};

}  // namespace mv
