#pragma once

#include <span>
#include <vector>

#include "core/map/cells/chart_records.h"
#include "core/map/context/context.h"
#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"
#include "core/map/support/alloc.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

class jCtxChart;

// A part size: the part's points in bits 0..22 and the part flag in bit 23.
inline constexpr u32 kPartPointsMask = 0x7FFFFF;
inline constexpr u32 kPartFlag = 0x800000;

// The geometry of one visible feature in view pixels: its points, in one part or in parts. The
// points and part sizes live in the presentation's pools (see jPresentation::Points).
struct jVertexBuffer {
    u32 firstPoint = 0;
    u32 pointCount = 0;
    u32 firstPart = 0;
    u32 partCount = 0;
    bool hasParts = false;

    // The number of parts with part sizes, else the number of points.
    u32 Count() const { return hasParts ? partCount : pointCount; }
    bool HasPoints() const { return pointCount > 0; }
};

// One line of the cell, mapped to the view and clipped, in the presentation's line cache; an
// empty entry is a line not mapped yet (or one that is not drawn).
struct TransformedLine {
    u32 first = 0;
    u32 count = 0;
};

// The display list of one attached cell for the current view: which features are visible at the
// view's scale and inside the view, with their lines and areas mapped to view pixels and clipped
// to a rectangle a little larger than the view. Nothing of it outlives its frame but the feature
// list that Build makes.
class jPresentation {
public:
    // Transformed-point values of points that are not yet mapped, and of points not shown.
    static constexpr f64 kNotMapped = -2147483648.0;
    static constexpr f64 kNotShown = -2147483647.0;

    explicit jPresentation(jCtxChart& chart);
    virtual ~jPresentation();
    jPresentation(const jPresentation&) = delete;
    jPresentation& operator=(const jPresentation&) = delete;

    // Makes the feature list: line and area features first, then composite ones.
    virtual void Build();
    // The feature drawn at a position; a negative position gives the number of positions.
    virtual i32 GetAt(i32 position);
    // Measures the cell's longest line, which sizes the clip room of every build, and rebuilds
    // the feature list; returns 1.
    virtual i32 Rebuild();
    // Draws the cell into the rectangle of `dc`.
    virtual u32 Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) = 0;
    // Enters (or leaves) the presentation's lock, held while its route is built or drawn.
    virtual bool Lock(bool enter) = 0;

    // Builds the display list for the view rectangle (pixels). When memory runs out (each
    // refusal is logged, after the system was asked once to release memory) the build ends with
    // every buffer empty and released: the cell shows nothing in this frame.
    void BuildDisplayList(i32 left, i32 top, i32 right, i32 bottom);
    // Releases what BuildDisplayList made; the feature list stays.
    void FreeBuffers();

    // The scale tests of the last build: a positive limit is a scale denominator, a negative one
    // a percentage of the cell's own scale, 0 never holds.
    bool ScaleAbove(i32 limit) const;
    bool ScaleAtMost(i32 limit) const;

    jCtxChart& Chart() const { return chart_; }
    u32 LargestLine() const { return largestLine_; }
    // The enlarged view rectangle (pixels) and the view box (cell units) of the last build.
    const ViewRect& BuildRect() const { return buildRect_; }
    const ViewRect& ViewBox() const { return viewBox_; }
    f64 ViewScale() const { return viewScale_; }

    // Per feature of the cell; empty until a build.
    std::span<const jVertexBuffer> VertexBuffers() const { return vertexBuffers_; }
    std::span<const DoublePoint> Points(const jVertexBuffer& buffer) const;
    std::span<const u32> PartSizes(const jVertexBuffer& buffer) const;
    // The mapped point of a point feature (x at or below kNotShown: not drawn).
    const DoublePoint& TransformedPoint(u32 index) const { return transformedPoints_[index]; }
    const TransformedLine& CachedLine(u32 index) const { return lineCache_[index]; }
    std::span<const DoublePoint> CachedPoints(const TransformedLine& line) const;
    // Room for the renderers: enough points for any one feature of the build, several times.
    std::span<IntPoint> IntScratch() { return intScratch_; }
    std::span<DoublePoint> DoubleScratch() { return doubleScratch_; }
    // Makes the scratch room enough for a feature of `points` points (rays and arcs are made
    // while drawing). False, with the scratch as it was, when it cannot grow: the feature is then
    // not drawn and the rest of the frame still has its room.
    bool GrowScratch(std::size_t points);
    // The bytes the display list's buffers hold, used or not.
    std::size_t BufferBytes() const;

    // Maps and clips one line of the cell into the line cache, once per build. These three run
    // inside BuildDisplayList only: running out of memory, they throw std::bad_alloc to it.
    void ClipPolygonToView(u32 line);
    void AddLinePart(jVertexBuffer& buffer, bool withParts, bool reverse, u32 line);
    void AddAreaPart(jVertexBuffer& buffer, bool withParts, bool reverse, const ChartArea& area,
                     bool split);

protected:
    // Gives the list's memory back, as every Build does first.
    void FreeFeatureList();
    // GetAt of a cell drawn as its feature table is written, both editions' portrayals without a
    // list: feature 0 is the table's empty first entry, so position i is feature i + 1 and a
    // negative position gives the feature count less one.
    i32 FileOrderAt(i32 position) const;

    // Filled by Build; running out of memory there leaves it empty (Rebuild catches).
    EngineVector<u32> featureList_{MV_ALLOC_TAG};

private:
    bool MeetsViewBox(const IntPoint& min, const IntPoint& max) const;
    // At least two pixels wide or high.
    bool LargeEnough(const IntPoint& min, const IntPoint& max) const;
    void MapPointFeature(u32 point);
    void AddLineFeature(jVertexBuffer& buffer, u32 reference);
    void AddAreaFeature(jVertexBuffer& buffer, u32 reference);
    void AddCompositeFeature(jVertexBuffer& buffer, u32 reference);
    void ClipArea(const ChartArea& area, u32& total);
    bool ElementBounds(u32 element, IntPoint& min, IntPoint& max) const;
    void BeginPoints(jVertexBuffer& buffer, bool withParts) const;
    void AppendPart(jVertexBuffer& buffer, u32 points);
    void TakeBackLastPart(jVertexBuffer& buffer);
    static void MakeSinglePart(jVertexBuffer& buffer);
    void AllocateScratch();
    void BuildLists(i32 left, i32 top, i32 right, i32 bottom);

    jCtxChart& chart_;
    u32 largestLine_ = 0;
    ViewRect buildRect_;
    ViewRect viewBox_;
    ClipRect clipRect_;
    f64 unitsPerPixelX_ = 1.0;
    f64 unitsPerPixelY_ = 1.0;
    f64 viewScale_ = 0.0;
    f64 chartScale_ = 0.0;

    // What a build makes comes from the engine heap; when it runs out, the build ends with
    // nothing (see BuildDisplayList).
    EngineVector<jVertexBuffer> vertexBuffers_{MV_ALLOC_TAG};
    EngineVector<DoublePoint> vertexPoints_{MV_ALLOC_TAG};
    EngineVector<u32> partSizes_{MV_ALLOC_TAG};
    EngineVector<TransformedLine> lineCache_{MV_ALLOC_TAG};
    EngineVector<DoublePoint> linePoints_{MV_ALLOC_TAG};
    EngineVector<DoublePoint> transformedPoints_{MV_ALLOC_TAG};
    EngineVector<DoublePoint> mapped_{MV_ALLOC_TAG};
    // Room to clip the longest line of the cell, made once per build.
    EngineVector<DoublePoint> clipWork_{MV_ALLOC_TAG};
    EngineVector<IntPoint> intScratch_{MV_ALLOC_TAG};
    EngineVector<DoublePoint> doubleScratch_{MV_ALLOC_TAG};
};

}  // namespace mv
