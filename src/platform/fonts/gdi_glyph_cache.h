#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/int_types.h"

namespace mv::platform {

// A glyph as FreeType renders it: a coverage of 0 to 255 per pixel, `width` bytes a row, its top
// left pixel `left` pixels right of the pen and `top` pixels above it.
struct GlyphImage {
    i32 left = 0;
    i32 top = 0;
    i32 width = 0;
    i32 rows = 0;
    std::vector<u8> coverage;
};

// The advances and images of glyphs already drawn, by face, size, glyph, turn and the pen's
// fraction of a pixel, so that text drawn again (labels on every paint, a halo drawn nine times)
// costs no hinting and no rasterising. A glyph comes out exactly as FreeType draws it. When the
// cache outgrows its bounds it starts over.
//
// It has no lock of its own: the lock that serialises all FreeType use guards it, and each call
// expects `face` set to the size of `em` pixels.
class GlyphCache {
public:
    // The glyph's upright advance in whole pixels; 0 when FreeType cannot load it.
    i32 Advance(FT_Face face, i32 em, FT_UInt glyph);

    // The glyph turned by `turn` (null when upright) and moved by `shift` in 64ths of a pixel,
    // y upward; null when FreeType cannot render it. It stays valid until the next call.
    const GlyphImage* Render(FT_Face face, i32 em, FT_UInt glyph, const FT_Matrix* turn,
                             FT_Vector shift);

    // Drops what was kept of a face that is being closed, whose address a new face may take.
    void Forget(FT_Face face);

private:
    using FaceAddress = std::uintptr_t;
    using AdvanceKey = std::tuple<FaceAddress, i32, FT_UInt>;
    // The advance's key, the turn's four factors and the shift.
    using ImageKey = std::tuple<FaceAddress, i32, FT_UInt, FT_Fixed, FT_Fixed, FT_Fixed, FT_Fixed,
                                FT_Pos, FT_Pos>;

    std::map<AdvanceKey, i32> advances_;
    std::map<ImageKey, GlyphImage> images_;
    std::size_t imageBytes_ = 0;
};

}  // namespace mv::platform
