#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/int_types.h"

namespace mv::mvf {

struct ShapePoint {
    f64 x = 0.0;
    f64 y = 0.0;
};

// One step of a symbol's design, in font units with y growing downward from the baseline;
// steps are united with what came before, or cut out of it when `subtract` is set.
struct ShapeStep {
    enum class Kind { Circle, Rect, Polygon, Stroke, Star };
    Kind kind = Kind::Polygon;
    bool subtract = false;
    std::vector<f64> numbers;  // circle: cx cy r; star: cx cy outer inner points; stroke: width
    std::vector<ShapePoint> points;
};

struct SymbolGlyph {
    char16_t code = 0;  // 0: the glyph drawn for codes the font lacks
    std::vector<ShapeStep> steps;
    bool hasAdvance = false;
    f64 advance = 0.0;
};

struct CodeRange {
    u32 first = 0;
    u32 last = 0;
};

// A text font comes from TrueType files, a symbol font from its own shapes.
struct ManifestFont {
    std::string name;
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::vector<CodeRange> ranges;
    std::vector<u32> codePages;
    f64 halo = 0.0;  // width of the outline styles' rim, font units
    i32 ascent = 128;
    i32 descent = 128;
    std::vector<SymbolGlyph> glyphs;

    bool IsTextFont() const { return !regular.empty(); }
};

// Reads the font manifest; throws std::runtime_error naming the line of a mistake.
std::vector<ManifestFont> ReadManifest(const std::filesystem::path& path);

}  // namespace mv::mvf
