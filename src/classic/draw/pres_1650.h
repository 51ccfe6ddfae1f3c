#pragma once

#include <optional>
#include <span>
#include <vector>

#include "classic/draw/area_fill.h"
#include "classic/draw/complex_line.h"
#include "classic/draw/line_text.h"
#include "core/map/context/presentation.h"
#include "core/window/portrayal/draw_work_area.h"
#include "core/window/portrayal/frame_stats.h"
#include "core/window/portrayal/object_classes.h"
#include "platform/draw/device_context.h"

namespace mv::classic {

class jWinContext;

// What one frame of a cell needs to size its symbols, texts and pens.
struct FrameScale {
    f64 pixelsPerPoint = 0.0;        // A
    f64 pixelsPerHundredthMm = 0.0;  // B
    i32 defaultTextHeight = 0;       // 10 points in whole pixels
    i32 labelHeight = 0;             // 7 points in whole pixels
    i32 rotation = 0;                // of the view, tenths of a degree
    bool coarse = false;             // areas leave their glyph patterns out
};

// The older edition's portrayal of an attached cell: every feature in file order, each handed
// to the renderer of its geometry and class. It keeps no list of its own, so a cell draws the
// way its feature table is written.
class jPres1650 : public jPresentation {
public:
    explicit jPres1650(jCtxChart& chart);

    void Build() override;
    // Position i is feature i + 1; a negative position gives the feature count less one, as
    // feature 0 is never drawn.
    i32 GetAt(i32 position) override;
    // 0 when the display list cannot be rebuilt.
    i32 Rebuild() override;
    u32 Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    // Nothing of this presentation is shared with another thread.
    bool Lock(bool) override { return true; }

    // What the last Draw did: features visited, handed to a renderer, texts placed.
    const FrameStats& LastFrame() const { return stats_; }
    // The context's device line mode as the last Draw found it.
    u8 DeviceLineMode() const { return deviceLineMode_; }

    jWinContext& Window() const;
    const FrameScale& Scale() const { return scale_; }
    // A perspective frame is being drawn.
    bool InPerspective() const;
    // Counts a text placed past the collision test.
    void CountLabel() { ++stats_.labels; }

private:
    // True when the feature reached a renderer.
    bool DrawFeature(platform::HDC dc, DrawWorkArea& work, u32 feature, const ViewRect& rect);
    // The shown point of a point feature in window pixels; none when it is not shown or, in a
    // perspective frame, cannot be projected or lies outside the culling box.
    std::optional<IntPoint> ShownPoint(u32 point, const ViewRect& rect) const;
    void DrawArc(platform::HDC dc, DrawWorkArea& work, u32 point, const ChartObject& object,
                 const ViewRect& rect);
    void DrawBearingLine(platform::HDC dc, DrawWorkArea& work, u32 point, const ChartObject& object,
                         const ViewRect& rect);
    // The centre of an arc or a bearing line in flat view pixels.
    std::optional<DoublePoint> MapPoint(u32 point) const;
    // The feature's display points rounded to window pixels.
    std::span<const IntPoint> Pixels(const jVertexBuffer& buffer);

    ComplexLineRenderer lines_;
    LineTextRenderer lineTexts_;
    AreaRenderer areas_;
    std::vector<IntPoint> pixels_;
    FrameScale scale_;
    FrameStats stats_;
    u8 deviceLineMode_ = 0;
};

}  // namespace mv::classic
