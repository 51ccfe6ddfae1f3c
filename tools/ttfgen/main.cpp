// ttfgen: writes the older edition's TrueType symbol fonts from their manifest.
//   ttfgen MANIFEST OUTPUT_FOLDER
// Each font of the manifest becomes OUTPUT_FOLDER/<its name in lower case>.ttf, drawn from the
// manifest's shapes. The output is the same for the same manifest, byte for byte.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>

#include "mvfgen/glyph_geometry.h"
#include "mvfgen/manifest.h"
#include "tool_options/tool_line.h"
#include "truetype_writer.h"

namespace mv::ttf {
namespace {

// Shapes are designed in units of 1/256 of the em; the files have 1024 units to the em.
constexpr f64 kFileUnitsPerShapeUnit = 4.0;
// Symbols are drawn large: circles are flattened finely enough that no facet shows.
constexpr f64 kTolerance = 0.1;

i32 FileUnits(ClipperLib::cInt subUnits) {
    return static_cast<i32>(
        std::lround(static_cast<f64>(subUnits) * kFileUnitsPerShapeUnit / mvf::kSubUnits));
}

// The shapes' outlines in file units, y turned upward, repeated points dropped.
TrueTypeGlyph Glyph(const mvf::SymbolGlyph& symbol) {
    const mvf::Polygons shape = mvf::BuildSymbol(symbol, kTolerance);
    TrueTypeGlyph glyph;
    for (const ClipperLib::Path& path : shape) {
        std::vector<OutlinePoint> contour;
        for (const ClipperLib::IntPoint& p : path) {
            const OutlinePoint point{FileUnits(p.X), -FileUnits(p.Y)};
            if (contour.empty() || contour.back().x != point.x || contour.back().y != point.y)
                contour.push_back(point);
        }
        while (contour.size() > 1 && contour.back().x == contour.front().x &&
               contour.back().y == contour.front().y)
            contour.pop_back();
        if (contour.size() >= 3) glyph.contours.push_back(std::move(contour));
    }
    const f64 advance = symbol.hasAdvance ? symbol.advance : mvf::Width(shape);
    glyph.advance = static_cast<u16>(
        std::clamp<long>(std::lround(advance * kFileUnitsPerShapeUnit), 1, 0xFFFF));
    return glyph;
}

TrueTypeFont Font(const mvf::ManifestFont& entry) {
    if (entry.IsTextFont()) throw std::runtime_error(entry.name + ": only symbol fonts are made");
    TrueTypeFont font;
    font.face = entry.name;
    font.ascent = static_cast<i16>(entry.ascent * kFileUnitsPerShapeUnit);
    font.descent = static_cast<i16>(entry.descent * kFileUnitsPerShapeUnit);
    std::map<u16, const mvf::SymbolGlyph*> byCode;
    const mvf::SymbolGlyph* missing = nullptr;
    for (const mvf::SymbolGlyph& glyph : entry.glyphs) {
        if (glyph.code == 0) {
            missing = &glyph;
        } else if (!byCode.emplace(glyph.code, &glyph).second) {
            throw std::runtime_error(entry.name + ": a character twice");
        }
    }
    if (missing == nullptr) throw std::runtime_error(entry.name + ": no missing glyph");
    font.glyphs.push_back(Glyph(*missing));
    for (const auto& [code, glyph] : byCode) {
        font.codes.emplace_back(code, static_cast<u16>(font.glyphs.size()));
        font.glyphs.push_back(Glyph(*glyph));
    }
    return font;
}

std::string FileName(std::string face) {
    std::transform(face.begin(), face.end(), face.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return face + ".ttf";
}

}  // namespace
}  // namespace mv::ttf

int main(int argc, char** argv) {
    using namespace mv::tool;
    const Option operands[] = {
        Operand("MANIFEST", "the symbol font manifest: each font's name and glyph shapes"),
        Operand("OUTPUT_FOLDER",
                "the folder each font is written to, as <its name in lower case>.ttf"),
    };
    const ToolLine tool{"ttfgen", "MANIFEST OUTPUT_FOLDER",
                        "Writes the older edition's TrueType symbol fonts from their manifest.",
                        operands};
    std::vector<std::string> words;
    return RunToolLine(tool, {argv, static_cast<std::size_t>(argc)}, {}, KeepWords(words, 2), [&] {
        if (words.size() != 2) throw UsageError{"give MANIFEST and OUTPUT_FOLDER"};
        try {
            const std::filesystem::path folder = words[1];
            for (const mv::mvf::ManifestFont& entry : mv::mvf::ReadManifest(words[0])) {
                const std::vector<mv::u8> bytes = mv::ttf::WriteTrueType(mv::ttf::Font(entry));
                const std::filesystem::path path = folder / mv::ttf::FileName(entry.name);
                std::ofstream file(path, std::ios::binary | std::ios::trunc);
                file.write(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<std::streamsize>(bytes.size()));
                if (!file) throw std::runtime_error("cannot write " + path.string());
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "ttfgen: %s\n", error.what());
            return 1;
        }
        return 0;
    });
}
