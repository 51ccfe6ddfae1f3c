#pragma once

#include <filesystem>
#include <memory>

#include "glyph_geometry.h"

namespace mv::mvf {

// A TrueType file read through FreeType, its outlines flattened into the font file's units:
// one line of text (ascender to descender) is 256 units high and the baseline lies at
// 128 + ascent, as the text engine places it.
class TrueTypeFont {
public:
    // Throws std::runtime_error when the file cannot be read.
    TrueTypeFont(const std::filesystem::path& file, f64 tolerance);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    i32 Ascent() const;           // 1/256 of a line
    i32 InternalLeading() const;  // the part of the line above the em square

    bool HasCharacter(u32 code) const;
    // The outline of the character (of the missing-character glyph for code 0), united under
    // the non-zero rule, in sub-units with y measured down from the line's origin.
    Polygons Outline(u32 code) const;
    i16 Advance(u32 code) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace mv::mvf
