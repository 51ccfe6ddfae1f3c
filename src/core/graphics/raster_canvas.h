#pragma once

#include <memory>

#include "core/graphics/pixel_format.h"
#include "core/map/support/alloc.h"
#include "core/map/support/owned_block.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

struct FontSet;
struct Font;
class ShapeCache;
class LineShapeCache;

// Gives back what a canvas keeps for shapes drawn again; defined beside each cache
// (shape_cache.cpp, line_shape_cache.cpp), whose layout only its own file knows.
struct CanvasCacheDelete {
    void operator()(ShapeCache* cache) const;
    void operator()(LineShapeCache* cache) const;
};
template <typename Cache>
using CanvasCache = std::unique_ptr<Cache, CanvasCacheDelete>;

using platform::HDC;

inline constexpr u32 kCanvasTag = 288;
// Largest canvas: width and height are 16-bit, and four sub-rows a row must fit in 16 bits too.
inline constexpr i32 kCanvasMaxWidth = 32766;
inline constexpr i32 kCanvasMaxHeight = 8191;
inline constexpr ColourRef kCurrentColour = 0xFFFFFFFF;  // -1: the canvas's current colour

// The crossings of one row of the edge table, kept sorted; the storage only grows.
struct EdgeRow {
    OwnedBlock<i16> crossings;
    i16 count = 0;
};

// Points in quarter pixels. Kind 1 starts a figure, kind 2 draws an edge from the point before.
// One block holds the three arrays.
struct CanvasPath {
    OwnedBlock<u8> block;
    i16* x = nullptr;
    i16* y = nullptr;
    u8* kind = nullptr;
    i32 count = 0;
    i32 capacity = 0;
};

struct FigureStart {
    i16 x = 32767;
    i16 y = 32767;
    i32 index = -1;
};

// The lines of the last text laid out: a line runs from its start entry (line 0) or one past it
// (later lines, skipping the line feed) to the next entry. Widths are in 1/1024 pixel.
struct TextLines {
    i32 entryCount = 0;  // lines + 1
    OwnedBlock<i32> starts;
    OwnedBlock<i64> widths;  // as long as `starts` or, when growing it was refused, shorter
    i64 widest = 0;
};

// The text state: which font and style, how large, turned how, aligned how, in which colour.
struct TextState {
    const FontSet* fontSet = nullptr;
    const Font* font = nullptr;
    char16_t selectedName[32] = {};
    const i16* advances = nullptr;      // of the selected style
    const u32* glyphOffsets = nullptr;  // of the selected style
    const u16* horizontalWords = nullptr;
    const u16* verticalWords = nullptr;
    f64 size = 14.0;  // pixels, the height of one line
    f64 widthFactor = 95.0;
    f64 spacing = 5.0;
    i32 ky = 0;  // size x 4
    i32 kx = 0;  // width factor x size x 0.04
    i32 sp = 0;  // spacing step, 1/1024 pixel
    f64 angle = 0.0;
    i32 c = 256;  // baseline direction x 256, y downward
    i32 s = 0;
    u32 align = 0;
    ColourRef colour = 0;
    u32 underline = 0;
    TextLines lines;
};

// A surface of 16-bit pixels that the program writes directly, with the vector state that
// draws on it (path, edge table, coverage row, mask) and its text state.
struct RasterCanvas {
    u32 tag = kCanvasTag;
    platform::DeviceContext dc;  // the memory device context, with `bitmap` selected
    platform::Bitmap16 bitmap;
    OwnedBlock<u16> pixels;  // (height + 1) rows of width pixels
    PixelFormat format;
    i16 width = 0;  // even
    i16 height = 0;
    i16 textLimit = 8191;
    i16 coverageLength = 0;
    i16 edgeRowCount = 0;  // height x 4
    EngineVector<EdgeRow> edgeRows{MV_ALLOC_TAG};
    // Two crossings a row for each of up to two figures that cross each row at most twice: one of
    // the downward edges, then one of the upward edges; four arrays, each height x 4 long.
    OwnedBlock<i16> sideCrossings;
    // How many crossings of each direction each row of a winding table has, height x 4 + 1 long
    // (the entry past the last row takes back the crossings of edges reaching it); all 0 between
    // fills.
    OwnedBlock<u64> windingCounts;
    OwnedBlock<u8> coverage;
    // Where the whole-pixel runs of the coverage row's spans start (+4) and end (-4), one entry
    // a column and one more; summed into the coverage row when a pixel row is resolved.
    OwnedBlock<i8> coverageRuns;
    CanvasPath path;
    FigureStart figure;
    TextState text;
    u32 maskMode = 0;
    OwnedBlock<u8> maskBits;  // (height + 1) rows of maskStride bytes, top bit first
    u32 maskStride = 0;
    i32 maskWidth = 0;
    i32 maskHeight = 0;
    ColourRef colour = 0;
    i16 penWidth = 8;                    // quarter pixels
    CanvasCache<ShapeCache> shapeCache;  // coverage of glyphs drawn again, made on first use
    bool shapeCacheRefused = false;      // memory for it was refused: the glyphs are filled
    // Side crossings of thick lines drawn again, made on first use.
    CanvasCache<LineShapeCache> lineShapeCache;
    bool lineShapeCacheRefused = false;  // memory for it was refused: the lines are filled
};

// Whether `canvas` is a live canvas; every operation asks this first and does nothing if not.
inline bool IsCanvas(const RasterCanvas* canvas) {
    return canvas != nullptr && canvas->tag == kCanvasTag;
}

// A canvas of width (rounded up to even) x height, or null when a size lies outside
// 1..32766 x 1..8191 or memory runs out. The font set is kept when it is one.
RasterCanvas* CanvasCreate(const FontSet* fonts, i32 width, i32 height);
void CanvasDestroy(RasterCanvas* canvas);

struct CanvasDestroyer {
    void operator()(RasterCanvas* canvas) const { CanvasDestroy(canvas); }
};
// A canvas held for a scope, destroyed when it ends.
using OwnedCanvas = std::unique_ptr<RasterCanvas, CanvasDestroyer>;

HDC CanvasGetDC(RasterCanvas* canvas);
platform::Bitmap16* CanvasGetBitmap(RasterCanvas* canvas);

// Copies the rectangle r of the canvas to the same place of the target's bitmap, cut to both.
void CanvasBlit(RasterCanvas* canvas, HDC target, const platform::Rect* r);
// All pixels, when both are canvases of the same size.
void CanvasCopy(RasterCanvas* destination, const RasterCanvas* source);
void CanvasClear(RasterCanvas* canvas, ColourRef colour);

void CanvasSetColour(RasterCanvas* canvas, ColourRef colour);
u16 ColourTo16(const RasterCanvas* canvas, ColourRef colour);
// Colour -1 gives the canvas's current colour.
u16 ResolveColour16(const RasterCanvas* canvas, ColourRef colour);
void BlendPixel16(const RasterCanvas* canvas, u16* pixel, u32 weight, u16 colour);
u16 BlendColour16(const RasterCanvas* canvas, u16 a, u16 b, u32 weight);

// Every mask byte 0xFF (set nonzero) or 0.
void CanvasClearMask(RasterCanvas* canvas, u32 set);
// While on, fills paint only pixels whose mask bit is set.
void CanvasSetMaskMode(RasterCanvas* canvas, u32 on);

}  // namespace mv
