#pragma once

#include <string>

#include "app/maravel_doc.h"
#include "app/zone_hold.h"
#include "platform/window.h"

namespace mv {

// The view: the window the map is painted in and through which the stylus, the keys and the
// timers of the map screen arrive. It keeps no map state of its own; that is the document's.
class MaravelView {
public:
    // With `trace`, every paint that shows a view not shown before prints it on stdout.
    MaravelView(MaravelDoc& doc, platform::Window& window, bool trace);
    ~MaravelView();
    MaravelView(const MaravelView&) = delete;
    MaravelView& operator=(const MaravelView&) = delete;

    // Hands a message of the window to its handler.
    void Handle(const platform::Message& message);

    void OnDraw(HDC dc);
    void OnSize(i32 cx, i32 cy);
    void OnLButtonDown(i32 x, i32 y);
    void OnMouseMove(i32 x, i32 y);
    void OnLButtonUp(i32 x, i32 y);
    void OnKeyDown(u32 key, u32 repeat);
    void OnKeyUp(u32 key);
    void OnTimer(u32 id);

    // The document's timers on the view's window.
    void SetTimer(u32 id, u32 ms) { window_.SetTimer(id, ms); }
    void KillTimer(u32 id) { window_.KillTimer(id); }

    // Moments (local time in seconds) at which the update cycle and the jams file are due; 0
    // none. A paint after a moment that passed without its timer's action catches it up.
    i64 updateDue = 0;
    i64 jamsDue = 0;

    // The trace line of the view shown: "view LAT LON scale N rotation D perspective 0|1
    // night 0|1".
    std::string TraceLine();

private:
    // Reopens the map that was open when the program last closed, with its layers, road-edit
    // display and jams.
    void ReopenRecentMap(HDC dc);
    // Runs the timed work whose moment has passed.
    void CatchUpDueWork();

    MaravelDoc& doc_;
    AppContext& context_;
    platform::Window& window_;
    bool trace_;
    std::string lastTrace_;
    bool firstPaintPending_ = true;
    bool leftDown_ = false;
    u32 keyPending_ = 0;
    ZoneHold hold_;
};

}  // namespace mv
