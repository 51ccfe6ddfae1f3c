#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "classic/map/cell_steps.h"
#include "classic/window/frame_counts.h"
#include "classic/window/overlay_texts.h"
#include "classic/window/tilted_transform.h"
#include "core/map/cells/chart_records.h"
#include "core/map/geometry/chart_transform.h"
#include "core/window/power_thread.h"
#include "core/window/view_context.h"
#include "platform/draw/device_context.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/locks/critical_section.h"
#include "platform/window/window.h"

namespace mv {
namespace platform {
class PowerNotifications;
}
}  // namespace mv

namespace mv::classic {

using platform::HDC;
using platform::HWND;

// The older edition's one link between the map context and the screen: the map and overlay
// buffers and the paint of a frame, plan or perspective, the arrow keys' position cursor, the
// message line, the traffic-jam list, the cells lock and the power-notification thread. Its GPS
// and application contexts derive from it.
class jWinContext : public jViewContext {
public:
    static constexpr ColourRef kDayBackground = 0x00E0E0E0;
    static constexpr ColourRef kNightBackground = 0x00606060;
    static constexpr std::size_t kMaxFontFolder = 259;

    // Power messages come from `power`, which must outlive the context; they are heard once
    // StartPowerThread has been called.
    explicit jWinContext(platform::PowerNotifications& power);
    // Stops the power thread (when StopPowerThread has not) before the buffers go.
    ~jWinContext() override;

    jRouter* GetChartRouter(jCtxChart& chart) override;
    // 25, or in perspective the transform's depth limit when it is nearer.
    i32 GetViewMargin() override;
    // Every mark and every shown bookmark.
    virtual void DrawMarks(HDC dc);
    // A mark at its point: a symbol or a flag with its label; an object mark's lines.
    virtual void DrawMark(HDC dc, const MarkNode& mark);
    // One line of `cell` in the current pen, clipped to the view (and tilted with it).
    void DrawChartLine(HDC dc, const jCtxChart& cell, const ChartLine& line);
    // Whether the box of cell coordinates, carried into the view, meets what `dc` shows; false
    // when the transform cannot carry it.
    bool IsBoxVisible(HDC dc, const ChartTransform& transform, IntPoint min, IntPoint max);
    // The scale ratio ("1 : 25 000") in "Arial" of `size` points with a halo, at (x, y) pixels
    // from the view's top left or, negative, its bottom right.
    virtual void DrawScaleBar(HDC dc, i32 x, i32 y, i32 size);
    // The north arrow of "S52-6", `size` points high, turned with the view, at (x, y) points
    // from the view's top left or, negative, its bottom right.
    virtual void DrawCompass(HDC dc, i32 x, i32 y, i32 size);
    // The cells the view needs, loaded and presented as need be, drawn into the flat rectangle
    // of the frame in their drawing order; the cells it no longer needs are let go. 0 when a
    // cell could not be read, else 1.
    virtual i32 DrawCells(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // One frame of the map into the map buffer (or `dc` without one); the tick count after it.
    virtual u32 Draw(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // The frame, what lies on its roads, its marks and its scale ratio.
    virtual void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // What the application shows on the routing cell's roads over the cells: nothing here.
    virtual void DrawRoadLayer(HDC, i32 /*left*/, i32 /*top*/, i32 /*right*/, i32 /*bottom*/) {}
    // What lies over the copied map, into the overlay buffer (or `dc` without one): the
    // message line, one line a line feed, shown by one paint only.
    virtual void DrawOverlays(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // Called on the power thread for every resume from suspend; it must return promptly.
    virtual void OnPowerResume() {}
    virtual void OnRoutingChartLoaded() {}
    // The message bubble in "Arial".
    virtual void DrawMessage(HDC dc, std::u16string_view text);
    virtual std::u16string_view GetDrawingText() { return u"Drawing..."; }
    virtual std::u16string_view GetSeekingText() { return u"Seeking..."; }
    virtual std::u16string_view GetIndexingText() { return u"Indexing..."; }
    // The routing cell of the document, loaded, attached and presented under the cells lock;
    // none when the document has none or it cannot be had.
    virtual jCtxChart* LoadRoutingChart();
    // Every searchable cell loaded and presented, for the search; true when one is loaded.
    bool AttachAllCells();
    // The box that the searchable cells' presentations report (radians): north-west and
    // south-east corners, either output optional; the number of cells counted, 0 leaving the
    // outputs untouched.
    i32 GetDocumentExtent(DoublePoint* first, DoublePoint* second);
    // Hears every unload, load, failure and draw of a cell.
    void SetCellStepObserver(CellStepObserver observer) { onCellStep_ = std::move(observer); }
    // One frame into the window's device context: into the buffers when they can be had, the
    // overlays over a copy of the map in the overlay buffer, which the most derived context
    // copies to the window (CopyOverlayToWindow) once it has drawn its own.
    virtual void Paint(HDC dc, const platform::Rect& rect);
    virtual i32 GetDeviceLineMode() { return 0; }
    // The route's start and finish (radians); none here, the GPS context keeps them.
    virtual std::optional<GeoPoint> GetRouteStart() const { return std::nullopt; }
    virtual std::optional<GeoPoint> GetRouteFinish() const { return std::nullopt; }
    void DrawCrossHair(HDC dc) override { DrawPositionCursor(dc); }
    jPresentation* CreateInformPresentation(jCtxChart& chart) override;

    // Makes the two buffers at least width x height, or keeps them; true when the map buffer
    // exists afterwards. A new pair asks for the map to be drawn again.
    bool CreateBackBuffer(HDC dc, i32 width, i32 height);
    void FreeBackBuffer();
    // 0 the plan view; the screen commands use 0.2.
    void SetPerspective(f32 value);
    void SetNightPalette(bool on);
    // The symbol fonts' folder, ending with a separator; false when it is too long.
    bool SetFontFolder(std::u16string_view folder);
    std::u16string_view FontFolder() const { return fontFolder_; }
    // The jams as entries of a value (bits 0..7), a road (bits 8..25) and the way it is jammed:
    // both, or only the first or the second of the road's ways.
    static constexpr u32 kJamFirstWay = u32{1} << 30;
    static constexpr u32 kJamSecondWay = u32{1} << 31;
    std::span<const u32> GetTrafficJams() const { return trafficJams_; }
    // A jam for each road of the routing cell with a value of 0 to 255 in a way: one entry when
    // both ways have the same value. Roads beyond the entries' 18 bits are logged and skipped.
    // The number of entries.
    i32 ApplyTrafficJams(std::span<const u32> roads, std::span<const i32> forward,
                         std::span<const i32> reverse);
    void ClearTrafficJams();
    // The menu mode's position cursor: a cross through the offset point with a 30-point circle,
    // and without menu mode the view's outline moved by the offset; drawn by inverting.
    void DrawPositionCursor(HDC dc);
    // The overlay buffer onto the window; false without one.
    bool CopyOverlayToWindow(HDC dc, const platform::Rect& rect) const;
    // Starts the power thread; the class that is made calls it once it is whole.
    void StartPowerThread() { powerThread_.Start(); }
    bool StopPowerThread(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
        return powerThread_.Stop(timeout);
    }
    // Holds the document's cell list while cells are attached, drawn or loaded.
    platform::CriticalSection& CellsLock() { return cellsLock_; }

    HDC MapDC() const { return map_ ? map_->dc.get() : nullptr; }
    HDC OverlayDC() const { return overlay_ ? overlay_->dc.get() : nullptr; }
    i16 BufferWidth() const { return bufferWidth_; }
    i16 BufferHeight() const { return bufferHeight_; }
    bool NightPalette() const { return nightPalette_; }
    const PerspectiveTransform& Perspective() const { return transform_; }
    // The part of the flat map that covers the window rectangle `rect` in this frame, as Draw
    // readies it: `rect` itself in the plan view.
    ViewRect FlatFrameRect(const ViewRect& rect);
    // Points in pixels: the older edition sizes symbols, texts and pens in typographic points.
    f64 PixelsPerPoint() const { return Projection().UnitsPerMm() * 0.3527777777777778; }

    bool labelCollision = true;
    bool horizontalTexts = false;
    // 3 while a perspective frame is drawn, else 0; read by the portrayal.
    u8 frameState = 0;
    FrameCounts frameCounts;
    OverlayTexts overlayTexts;

protected:
    // The road edits of the display `bits` (1 one-way roads, 2 forbidden turns, 4 speed classes)
    // and the listed traffic jams, over the routing cell; nothing without either.
    void DrawRoadEditLayer(HDC dc, i32 left, i32 top, i32 right, i32 bottom, u32 bits);
    std::optional<IntPoint> UnprojectToFlat(IntPoint p) override;
    HDC MapBufferDC() const override { return MapDC(); }
    ColourRef BackgroundColour() const override { return background_; }

private:
    // One buffer: its pixels and the context that draws on them, which holds the pixels'
    // address: the buffer stays where it is made.
    struct Buffer {
        platform::MemoryBitmap bitmap;
        std::unique_ptr<platform::DeviceContext> dc;
    };
    static std::unique_ptr<Buffer> MakeBuffer(HDC dc, i32 width, i32 height);
    void ReportCellStep(CellStep step, const CatalogCell& cell);
    void UnloadCell(CatalogCell& cell);
    // Reads, attaches and presents the cell; kLoad, the failed step, or none without memory for
    // its chart. The cell stays unloaded unless it was loaded.
    std::optional<CellStep> LoadCell(CatalogCell& cell);

    std::unique_ptr<Buffer> map_;
    std::unique_ptr<Buffer> overlay_;
    i16 bufferWidth_ = 0;
    i16 bufferHeight_ = 0;
    ColourRef background_ = kDayBackground;
    bool nightPalette_ = false;
    std::u16string fontFolder_;
    std::vector<u32> trafficJams_;
    PerspectiveTransform transform_;
    platform::CriticalSection cellsLock_;
    PowerThread powerThread_;
    CellStepObserver onCellStep_;
};

}  // namespace mv::classic
