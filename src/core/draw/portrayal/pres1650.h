#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/draw/portrayal/attribute_codes.h"
#include "core/map/context/presentation.h"
#include "core/window/portrayal/draw_work_area.h"
#include "core/window/portrayal/label_placement.h"
#include "core/window/portrayal/object_classes.h"
#include "platform/draw/device_context.h"

namespace mv {

// Millimetres in a typographic point, in which the styles give text and mark sizes.
inline constexpr f64 kPointsPerMillimetre = 0.35278;

class jDrawContext;
struct RasterCanvas;
struct TextAlongLineParams;
struct PortrayalStyle;
struct SymbolText;

// What an area object's own attributes add to the glyph patterns of its styles.
struct AreaPatternAttributes {
    i64 horizontalStep = 0;  // whole pixels, added to every pattern's column step
    i64 verticalStep = 0;    // whole pixels, added to every pattern's row step
    f64 glyphFactor = 1.0;   // on the size of the pattern glyphs
};

// Objects the routing cell keeps for routing only.
inline constexpr u16 kClassNotOnRoutingCell = 1659;

// The portrayal of the objects of one attached cell: the order in which its features are drawn
// and, for each, the renderer of its class. The presentation of every loaded cell derives from it.
class jPres1650 : public jPresentation {
public:
    explicit jPres1650(jCtxChart& chart);
    ~jPres1650() override;

    void Build() override;
    i32 GetAt(i32 position) override;
    i32 Rebuild() override;
    u32 Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;

    // The label of a class-1655 object at (x, y), `size` pixels high, turned by `angle` tenths of
    // a degree.
    virtual void DrawLabel(platform::HDC dc, f64 size, i32 angle, i32 x, i32 y,
                           const ChartObject& object) = 0;
    virtual void BeginDraw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) = 0;
    virtual void EndDraw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) = 0;

    jDrawContext& GetContext() const;

    // The renderers, one per class.
    void DrawArea(platform::HDC dc, DrawWorkArea& work, bool quick, const jVertexBuffer& buffer,
                  u32 geoRef, const ChartObject& object);
    void DrawLine(platform::HDC dc, DrawWorkArea& work, std::span<const DoublePoint> points,
                  std::span<const u32> partSizes, const ChartObject& object);
    void DrawLineSymbols(platform::HDC dc, f64 size, const jVertexBuffer& buffer,
                         const ChartObject& object);
    void DrawTextObject(platform::HDC dc, i32 x, i32 y, i32 extraAngle, DrawWorkArea& work,
                        const ChartObject& object);
    void DrawPointSymbol(platform::HDC dc, i32 x, i32 y, f64 size, i32 mapRotation,
                         const ChartObject& object);
    // A road's label once on every stretch of the polyline (view pixels) that is long enough for
    // it, turned to the road so that it reads from left to right, or level with a mark on the
    // road while the context writes road labels horizontally. `size` in pixels; the alignment
    // and the flags as for jDrawContext::DrawHaloText.
    void DrawRoadLabel(platform::HDC dc, std::span<const IntPoint> points, const char16_t* font,
                       f64 size, u32 alignment, u32 flags, std::u16string_view text);
    // One road label `distance` pixels along the polyline, left out where it would cover a label
    // drawn before it in the frame.
    void PlaceLineLabel(platform::HDC dc, std::span<const IntPoint> points, f64 distance,
                        const char16_t* font, f64 size, u32 alignment, u32 flags, bool darkHalo,
                        std::u16string_view text);

    // Hands `visit` every attribute of the object in stored order but its scale limits; false,
    // at once, when a scale limit hides the object.
    template <typename Visit>
    bool VisitAttributes(const ChartObject& object, Visit visit) const {
        for (u32 i = 0; i < GetAttributeCount(object); ++i) {
            const ObjectAttribute attribute = GetObjectAttribute(object, i);
            const i32 raw = static_cast<i32>(mv::GetAttributeValue(attribute));
            switch (GetAttributeCode(attribute)) {
                case kAttributeMaxScale:
                    if (ScaleAbove(raw)) return false;
                    break;
                case kAttributeMinScale:
                    if (ScaleAtMost(raw)) return false;
                    break;
                default:
                    visit(attribute);
            }
        }
        return true;
    }

    // An attribute's value as a number times `factor`: f32 and f64 values as they are, texts and
    // bytes 0 (they hold no number), any other type as a signed integer.
    f64 GetAttributeValue(const ObjectAttribute& attribute, f64 factor) const;
    // True for the attributes that choose an object's styles: its style text, which goes into
    // `styleText` when the attribute is a text, and its own colour, which goes into `colour`.
    bool TakeStyleAttribute(const ObjectAttribute& attribute, std::u16string_view& styleText,
                            i64& colour) const;
    // The path of an area's outline on the canvas, projected in a perspective frame.
    void BuildAreaPath(RasterCanvas* canvas, std::span<const DoublePoint> points,
                       std::span<const u32> partSizes) const;

    // Pixels per typographic point and per hundredth of a millimetre, set for each frame.
    f64 pixelsPerPoint = 0.0;
    f64 pixelsPerHundredthMm = 0.0;

private:
    // The text of a class-1654 object; false when a scale limit hides the object. The size is
    // `size` unless the object gives one.
    bool ReadSymbolText(const ChartObject& object, f64 size, SymbolText& into) const;
    // Whether a label with this box is free of the frame's labels, and if so claims its room;
    // always free while label collision is off.
    bool ClaimLabelBox(IntPoint anchor, std::size_t length, f64 size, i32 angle, u32 alignment);
    // True when the feature reached the renderer of its class.
    bool DrawFeature(platform::HDC dc, DrawWorkArea& work, u32 feature, const ViewRect& frame);
    // Where a point of the flat view shows in the frame's window: projected in a perspective
    // frame, and none there beyond the horizon, in the far sixth of the frame or more than 50
    // pixels outside it.
    std::optional<IntPoint> WindowPoint(DoublePoint flat, const ViewRect& frame) const;
    void DrawLabelsOnLine(platform::HDC dc, const jVertexBuffer& buffer, const ChartObject& object,
                          const ViewRect& frame);
    void DrawArc(platform::HDC dc, DrawWorkArea& work, u32 point, const ChartObject& object,
                 const ViewRect& frame);
    void DrawRay(platform::HDC dc, DrawWorkArea& work, u32 point, const ChartObject& object,
                 const ViewRect& frame);
    // The centre of a ray or an arc in flat view pixels; false when it cannot be mapped.
    bool MapCentre(u32 point, DoublePoint& centre) const;
    // The length of a ray or the radius of an arc in pixels; nothing for an object without
    // attributes or a length, or one that a scale limit hides.
    std::optional<f64> ShownLength(const ChartObject& object) const;

    // One polyline of one line style, in the canvas pen and colour: solid, dashed with `lengths`
    // (pixels, dash first), or glyphs along it. `width` is the pen width; thick lines (2 pixels
    // or more) are projected as bands in a perspective frame. The points may lie in the double
    // scratch.
    void DrawSolidPolyline(RasterCanvas* canvas, std::span<const DoublePoint> points, f64 width,
                           bool thick);
    void DrawDashedPolyline(platform::HDC dc, RasterCanvas* canvas,
                            std::span<const DoublePoint> points, std::span<const f64> lengths,
                            f64 width, bool thick);
    void DrawLineGlyphs(std::span<const DoublePoint> points, const TextAlongLineParams& params);
    // The points in the double scratch, projected into the perspective view; points beyond the
    // horizon become NaN.
    std::span<DoublePoint> ProjectIntoScratch(std::span<const DoublePoint> points);
    // The points moved `offset` pixels to the right of their direction, in the double scratch;
    // the points themselves for no offset.
    std::span<const DoublePoint> OffsetIntoScratch(std::span<const DoublePoint> points, f64 offset);
    // A pattern of one glyph over the area's box cut to the view, clipped to the area by the mask.
    void DrawAreaPattern(RasterCanvas* canvas, const PortrayalStyle& style,
                         const AreaPatternAttributes& attributes, platform::ColourRef colour,
                         u32 geoRef, std::span<const DoublePoint> points,
                         std::span<const u32> partSizes);
    // The area's extent in flat view pixels, from the chart record its reference names; none
    // for a reference that names no valid record.
    std::optional<ClipRect> AreaExtent(u32 geoRef) const;

    bool quick_ = false;
    i32 mapRotation_ = 0;
};

}  // namespace mv
