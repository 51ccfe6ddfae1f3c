#pragma once

#include <string>
#include <vector>

#include "app/document/maravel_doc.h"
#include "app/view/command_menu.h"
#include "app/view/key_input.h"
#include "app/view/stylus_input.h"
#include "app/view/view_input_host.h"
#include "platform/window/window.h"

namespace mv {

// The view: the window the map is painted in and through which the stylus, the keys and the
// timers of the map screen arrive. It keeps no map state of its own; that is the document's.
class MaravelView final : private ViewInputHost {
public:
    // With `trace`, every paint that shows a view not shown before prints it on stdout.
    MaravelView(MaravelDoc& doc, platform::Window& window, bool trace);
    ~MaravelView() override;
    MaravelView(const MaravelView&) = delete;
    MaravelView& operator=(const MaravelView&) = delete;

    // Hands a message of the window to its handler.
    void Handle(const platform::Message& message);

    void OnDraw(HDC dc);
    void OnSize(i32 cx, i32 cy);
    void OnLButtonDown(i32 x, i32 y) { stylus_.OnLButtonDown(x, y); }
    void OnMouseMove(i32 x, i32 y) { stylus_.OnMouseMove(x, y); }
    void OnLButtonUp(i32 x, i32 y) { stylus_.OnLButtonUp(x, y); }
    void OnRButtonDown(i32 x, i32 y) { stylus_.OnRButtonDown(x, y); }
    void OnRButtonUp(i32 x, i32 y) { stylus_.OnRButtonUp(x, y); }
    void OnKeyDown(u32 key, u32 repeat) { keys_.OnKeyDown(key, repeat); }
    void OnKeyUp(u32 key) { keys_.OnKeyUp(key); }
    void OnTimer(u32 id);
    // The view's share of the commands.
    static bool TakesCommand(u32 id);
    void OnCommand(u32 id);

    // The context menu at client point (x, y), or the second tap of a no-turn edit.
    void ShowContextMenu(i32 x, i32 y) override;
    // The context menu's commands on the tapped point and road.
    void OnSetCenter();
    void OnStartOfRoute();
    void OnFinishOfRoute();
    void OnAddBookmark();
    void OnSpeedLimit(u32 id);
    void OnOneWay();
    void OnNoTurn();
    void OnSplitTraffic();
    void OnCloseMenu();

    // The document's timers on the view's window.
    void SetTimer(u32 id, u32 ms) override { window_.SetTimer(id, ms); }
    void KillTimer(u32 id) override { window_.KillTimer(id); }

    // Moments (local time in seconds) at which the update cycle and the jams file are due; 0
    // none. A paint after a moment that passed without its timer's action catches it up.
    i64 updateDue = 0;
    i64 jamsDue = 0;
    // The quick command menu of the top-right zone.
    CommandMenuDialog commandMenu = ScriptedCommandMenu;

    // The trace line of the view shown: "view LAT LON scale N rotation D perspective 0|1
    // night 0|1".
    std::string TraceLine();

    const StylusInput& Stylus() const { return stylus_; }
    const KeyInput& Keys() const { return keys_; }
    u32 TappedRoad() const { return tappedRoad_; }
    u32 PendingNoTurnRoad() const { return pendingNoTurnRoad_; }

private:
    // Reopens the map that was open when the program last closed, with its layers, road-edit
    // display and jams.
    void ReopenRecentMap(HDC dc);
    // Runs the timed work whose moment has passed.
    void CatchUpDueWork();
    // Which cells of the document have their charts loaded, in the catalog's order.
    std::vector<bool> LoadedCells() const;
    // The trace line "cells loaded N" of a paint that loaded N cells that were not before it.
    void TraceCellsLoaded(const std::vector<bool>& loadedBefore) const;

    // The tapped point from client point (x, y); false, the point unknown, when it does not
    // convert.
    bool StoreTapPoint(i32 x, i32 y);
    // The second tap of a no-turn edit.
    void CompleteNoTurn(i32 x, i32 y);
    // The roads kept from a routing chart that has since been replaced are forgotten.
    void ForgetRoadsOfOtherCharts();
    // The route between the set ends calculated after `Seeking...`, its failure told; true when
    // found.
    bool RecalculateRoute();
    // The route again after an edit the route type does not ignore, when both ends are set.
    void RecalculateAfterEdit(bool ignored);
    void RunKeyword(const std::string& keyword);
    void OpenCommandMenu();

    // ViewInputHost.
    platform::Rect ClientRect() override { return window_.ClientRect(); }
    u32 TouchButtons() override;
    i32 TapZoneSide() override;
    bool StylusSelect() override { return doc_.settings.stylusSelect; }
    i32 RubberBandMinimum() override;
    bool NoTurnPending() override { return pendingNoTurnRoad_ != 0; }
    CommandKeyCodes KeyTable() override { return CommandKeyCodes(doc_.settings.keys); }
    void StylusDown(i32 x, i32 y) override;
    void StylusMove(i32 x, i32 y) override;
    bool StylusUp(i32 x, i32 y) override;
    void SetStylusPan(bool on) override;
    void EndRubberBand(i32 x, i32 y) override;
    bool PreviewZoom(f64 factor) override;
    bool ZoomIn() override;
    bool ZoomOut() override;
    bool StepBack() override;
    f64 GetScale() override;
    bool SetScale(f64 scale) override;
    bool MoveToScreenPoint(i32 x, i32 y) override;
    ViewRect ViewRectangle() override;
    void LeaveBusyText(StringPair text) override;
    void RequestRedraw() override;
    i32 ScrollStep(i32 dx, i32 dy) override;
    bool EndScroll(i32 dx, i32 dy) override;
    bool ScrollOffset(IntPoint* offset) override;
    void EnterMenuMode() override;
    void LeaveMenuMode() override;
    bool MenuMode() override;
    void StopFollowGps() override;
    bool FollowedWithSignal() override;
    void RunCommand(u32 id) override;
    void ActOnZone(u32 zone) override;
    void Minimize() override;
    void ToggleScreenMode() override;

    MaravelDoc& doc_;
    AppContext& context_;
    platform::Window& window_;
    bool trace_;
    std::string lastTrace_;
    bool firstPaintPending_ = true;
    StylusInput stylus_{*this};
    KeyInput keys_{*this};
    // The point last tapped for the context menu, radians, and whether it converted.
    GeoPoint tappedPoint_;
    bool tappedPointKnown_ = false;
    // The road picked for the context menu and the first road of a no-turn edit; 0 none. Both
    // are lines of the routing chart of load count roadsChart_.
    u32 tappedRoad_ = 0;
    u32 pendingNoTurnRoad_ = 0;
    u32 roadsChart_ = 0;
    // The side of the tapped road the tap lies on: 1 or -1.
    i32 tapDirection_ = 1;
};

}  // namespace mv
