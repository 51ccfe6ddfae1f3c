#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <functional>

#include "platform/draw/gdi_objects.h"
#include "platform/fonts/gdi_glyph_cache.h"
#include "platform/int_types.h"

namespace mv::platform {

// The size of a font in whole pixels: its em and the extent of its cell above and below the
// baseline.
struct FontSize {
    i32 em = 0;
    i32 ascent = 0;
    i32 descent = 0;
};

// Runs `use` with the FreeType face that draws `font` (the file of its face name when one was
// added, see font_registry.h, else DejaVu Sans in its style), set to the font's size and without a
// transform, and with the glyphs kept of every face, while holding the one lock of all FreeType
// use: FreeType's library and faces are not safe to share between threads. Faces are opened once
// per file and sizes made once per face and em, and kept for the life of the process. False,
// without calling `use`, when no font file can be found or FreeType cannot open it.
using FontFaceUse = std::function<void(FT_Face, const FontSize&, GlyphCache&)>;
bool WithFontFace(const Font& font, const FontFaceUse& use);

// Closes the faces opened from `file`, which is no longer added: the next use opens it again.
void ForgetFontFile(const std::filesystem::path& file);

}  // namespace mv::platform
