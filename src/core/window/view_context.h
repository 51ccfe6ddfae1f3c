#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/map/context/context.h"
#include "core/map/geometry/points.h"
#include "core/window/rubber_band.h"
#include "platform/draw/colour_ref.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

using platform::ColourRef;

class jCtxChart;
class jPresentation;

// What the window contexts of both editions do alike on top of the map context: the view's
// moves and zooms, plan or perspective (the bottom centre is the fixed point of the tilted
// picture), the arrow keys with their menu mode, the stylus drag and zoom rectangle, the map
// buffer shifted while the map is dragged, and the open document with its message line. Each
// edition says how its perspective takes a window pixel back to the flat view and where its map
// buffer is.
class jViewContext : public jContext {
public:
    static constexpr std::size_t kMaxDocumentPath = 259;
    static constexpr std::size_t kMaxMessageLine = 1023;
    // Press codes of a direction key: a short and a long press.
    static constexpr i32 kShortPress = -32000;
    static constexpr i32 kLongPress = 32000;

    explicit jViewContext(f64 pixelsPerMillimetre);
    ~jViewContext() override;

    bool ZoomToScreenRect(i32 x1, i32 y1, i32 x2, i32 y2, f64 factor) override;
    bool MoveLeft() override;
    bool MoveUp() override;
    bool MoveRight() override;
    bool MoveDown() override;
    bool MoveToGeoPoint(f64 latitude, f64 longitude) override;
    bool MoveToScreenPoint(i32 x, i32 y) override;
    bool SetScale(f64 scale) override;
    std::u16string_view GetDocumentPath() const override { return documentPath_; }

    virtual bool OnLeftKey(i32 pressCode, i32 unused);
    virtual bool OnUpKey(i32 pressCode, i32 unused);
    virtual bool OnRightKey(i32 pressCode, i32 unused);
    virtual bool OnDownKey(i32 pressCode, i32 unused);
    virtual bool OnActionKey(i32 x, i32 y);
    virtual void EnterMenuMode() { menuMode = true; }
    virtual void LeaveMenuMode() { menuMode = false; }
    // One key-down or repeat of an arrow key (dx, dy each -1, 0 or 1): held keys move farther
    // with every repeat; the map buffer shows the move, or in menu mode the cursor moves.
    virtual i32 ScrollStep(HDC dc, i32 dx, i32 dy);
    // The release of the key: the move made, or the key handed on by its direction.
    virtual bool EndScroll(HDC dc, i32 dx, i32 dy);
    virtual void SetStylusPan(bool on) { stylusPan = on; }
    // The map buffer shown shifted by (dx, dy) on `dc`, the strips it uncovers in the
    // background colour; nothing without a map buffer.
    virtual void PaintScrolled(HDC dc, i32 dx, i32 dy);
    // The menu mode's position cursor, drawn by inverting: a second call takes it away.
    virtual void DrawCrossHair(HDC dc) = 0;
    virtual void RequestRedraw(i32 argument) = 0;
    // Following of the GPS position; every move of the user's switches it off.
    virtual void SetFollowGps(bool, i32) {}
    // 0 opened; 1 cannot be opened; 3 too short to tell its kind; 5 no presentation for a single
    // cell; else the cell reader's or the Catalog parser's result.
    virtual i32 OpenDocument(std::u16string_view path);
    // The presentation an attached cell of the document gets; none refuses the cell.
    virtual jPresentation* CreateInformPresentation(jCtxChart& chart) = 0;

    // The stylus, as the view hands it over in client pixels: a drag that moves the map, or with
    // stylus panning off a zoom rectangle (or a tap that centres the map).
    i32 OnStylusDown(HWND window, i32 x, i32 y);
    i32 OnStylusMove(HWND window, i32 x, i32 y);
    // True when the view changed.
    bool OnStylusUp(HWND window, i32 x, i32 y);
    // ScrollStep and EndScroll on a device context of the window: the direction keys.
    i32 ScrollStepInWindow(HWND window, i32 dx, i32 dy);
    bool EndScrollInWindow(HWND window, i32 dx, i32 dy);

    // Loads one cell of the open archive into `chart`; on failure the message line names it.
    bool LoadChartFromArchive(jCtxChart& chart, std::string_view memberName);
    std::u16string_view MessageLine() const { return messageLine_; }
    void SetMessageLine(std::u16string_view text);
    void ResetScroll();
    bool GetScrollOffset(i32* dx, i32* dy) const;
    bool IsPerspective() const { return perspective != 0.0; }

    // 0 the plan view; anything else the perspective view.
    f64 perspective = 0.0;
    // The arrow keys' offset, or the stylus press point during a drag, in pixels.
    i32 scrollX = 0;
    i32 scrollY = 0;
    i16 keyRepeatCount = 0;
    // Read by the GPS thread.
    std::atomic<bool> scrolling{false};
    bool menuMode = false;
    bool stylusPan = true;
    bool dragActive = false;
    // The window row where the flat map begins in the perspective view, and whether sky lies
    // above it.
    i32 horizonLine = 0;
    bool skyShown = false;
    // The zoom rectangle of the stylus; none when it could not be made.
    std::unique_ptr<RubberBand> rubberBand;

protected:
    // The flat-view pixel under a window pixel of the perspective view; none at or above the
    // horizon, or while the perspective has no geometry.
    virtual std::optional<IntPoint> UnprojectToFlat(IntPoint p) = 0;
    // The finished map that PaintScrolled shifts; none without buffers.
    virtual HDC MapBufferDC() const = 0;
    virtual ColourRef BackgroundColour() const = 0;
    // Called when OpenDocument has opened a document.
    virtual void OnDocumentOpened() {}
    // Gives an attached chart its presentation; null, with the chart destroyed, when it gets none.
    jCtxChart* GivePresentation(std::unique_ptr<jCtxChart> chart);
    bool SetDocumentPath(std::u16string_view path);
    void ClearDocumentPath() { documentPath_.clear(); }

    // Puts `vehicle` in the middle of the view, or low in it with the course up so that more of
    // the road ahead shows; a move of following's own, which leaves following on and the history
    // alone. True when the view changed.
    bool PlaceVehicleInView(GeoPoint vehicle, bool courseUp);
    // Runs `change` with the view history off, so that automatic moves are not recorded.
    template <typename Change>
    auto WithoutHistory(Change change) {
        const bool saved = recordHistory;
        recordHistory = false;
        auto result = change();
        recordHistory = saved;
        return result;
    }

private:
    bool MoveBottomCornerToCentre(bool right);

    std::u16string documentPath_;
    std::u16string messageLine_;
};

}  // namespace mv
