#pragma once

#include "app/resources/string_table.h"
#include "app/view/command_key_codes.h"
#include "core/map/context/context.h"
#include "platform/window/window.h"

namespace mv {

// What the view's stylus and key handling asks of the view, its context and its document: the
// view answers with the real ones, tests with a fake that records the calls.
class ViewInputHost {
public:
    virtual ~ViewInputHost() = default;

    // What the handlers read.
    virtual platform::Rect ClientRect() = 0;
    // The TouchButtons bits; 0 no zones.
    virtual u32 TouchButtons() = 0;
    virtual i32 TapZoneSide() = 0;
    // The stylus-select mode: strokes decide between pan, zoom rectangle and zoom steps.
    virtual bool StylusSelect() = 0;
    // The rubber band's minimum size; 0 without one.
    virtual i32 RubberBandMinimum() = 0;
    // A no-turn edit waits for its second road.
    virtual bool NoTurnPending() = 0;
    // The keys of the operations, as the settings give them now.
    virtual CommandKeyCodes KeyTable() = 0;

    // The view window's timers.
    virtual void SetTimer(u32 id, u32 ms) = 0;
    virtual void KillTimer(u32 id) = 0;

    // The context's stylus: a drag, or with panning off a zoom rectangle.
    virtual void StylusDown(i32 x, i32 y) = 0;
    virtual void StylusMove(i32 x, i32 y) = 0;
    // Whether the view changed.
    virtual bool StylusUp(i32 x, i32 y) = 0;
    virtual void SetStylusPan(bool on) = 0;
    virtual void EndRubberBand(i32 x, i32 y) = 0;
    // False when the preview refuses the factor.
    virtual bool PreviewZoom(f64 factor) = 0;

    // The view's changes; each true when the view changed.
    virtual bool ZoomIn() = 0;
    virtual bool ZoomOut() = 0;
    virtual bool StepBack() = 0;
    virtual f64 GetScale() = 0;
    virtual bool SetScale(f64 scale) = 0;
    virtual bool MoveToScreenPoint(i32 x, i32 y) = 0;
    virtual ViewRect ViewRectangle() = 0;
    // The busy text the next drawing shows.
    virtual void LeaveBusyText(StringPair text) = 0;
    // The whole map drawn again.
    virtual void RequestRedraw() = 0;

    // The direction keys: a scroll step (nonzero when a redraw is needed) and its end.
    virtual i32 ScrollStep(i32 dx, i32 dy) = 0;
    virtual bool EndScroll(i32 dx, i32 dy) = 0;
    // Whether a scroll offset is in progress; the offset when asked.
    virtual bool ScrollOffset(IntPoint* offset) = 0;
    virtual void EnterMenuMode() = 0;
    virtual void LeaveMenuMode() = 0;
    virtual bool MenuMode() = 0;
    virtual void StopFollowGps() = 0;
    // The vehicle is followed and its receiver has a signal: the Position key has nothing to do.
    virtual bool FollowedWithSignal() = 0;

    // The document's and the frame's share.
    // A command by id, to whoever takes it.
    virtual void RunCommand(u32 id) = 0;
    // The acts of the zones other than zoom: position, find, full screen, bookmarks, command menu.
    virtual void ActOnZone(u32 zone) = 0;
    virtual void Minimize() = 0;
    virtual void ToggleScreenMode() = 0;
    virtual void ShowContextMenu(i32 x, i32 y) = 0;
};

}  // namespace mv
