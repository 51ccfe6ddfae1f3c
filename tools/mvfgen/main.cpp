// mvfgen: writes the program font file from the font manifest.
//   mvfgen MANIFEST TRUETYPE_FOLDER OUTPUT
// Text fonts take their outlines from TrueType files of the folder, symbol fonts from the
// shapes of the manifest. The output is the same for the same inputs, byte for byte.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

#include "font_file_writer.h"
#include "glyph_geometry.h"
#include "manifest.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"
#include "tool_options/tool_line.h"
#include "truetype_font.h"

namespace mv::mvf {
namespace {

// Flattened curves stray from the true outline by at most one unit (a 256th of the line
// height), twice what rounding to the file's whole units costs anyway; a finer outline only
// adds points that every glyph drawn has to fill.
constexpr f64 kTextTolerance = 1.0;
// Symbols are drawn at up to 280 points, where a unit is more than a pixel and one-unit chords
// show as facets; their circles are flattened ten times finer.
constexpr f64 kSymbolTolerance = 0.1;

// Style numbers: plain styles first, their outline styles after them with equal advances.
constexpr std::array<u8, 8> kTextStyleSlots{0, 1, 0, 1, 2, 3, 2, 3};    // regular, bold
constexpr std::array<u8, 8> kSymbolStyleSlots{0, 0, 0, 0, 1, 1, 1, 1};  // plain only

// The characters a text font holds: its ranges and every character of its code pages (the
// bytes a code page leaves undefined become C1 control points, which are no characters).
std::set<u32> TextCharacters(const ManifestFont& entry) {
    std::set<u32> codes;
    for (const CodeRange& range : entry.ranges)
        for (u32 code = range.first; code <= range.last; ++code)
            codes.insert(code);
    for (const u32 codePage : entry.codePages) {
        for (int byte = 0x20; byte <= 0xFF; ++byte) {
            const char text = static_cast<char>(byte);
            char16_t unit = 0;
            if (MultiByteToWideString2(codePage, &text, 1, &unit, 1) != 1) {
                throw std::runtime_error("unknown code page " + std::to_string(codePage));
            }
            if (unit >= 0x20 && !(unit >= 0x7F && unit <= 0x9F)) codes.insert(unit);
        }
    }
    return codes;
}

std::vector<u16> CharMap(const std::vector<u32>& codes) {
    std::vector<u16> map(codes.empty() ? 1 : codes.back() + 1, 0);
    for (std::size_t i = 0; i < codes.size(); ++i)
        map[codes[i]] = static_cast<u16>(i + 1);  // glyph 0 is the missing character
    return map;
}

void AddGlyph(StyleGlyphs& plain, StyleGlyphs& outlined, const Polygons& shape, i16 advance,
              f64 halo, i32 shiftY) {
    plain.glyphs.push_back(ToGlyphOutline(shape, shiftY));
    plain.advances.push_back(advance);
    outlined.glyphs.push_back(ToGlyphOutline(Widen(shape, halo), shiftY));
    outlined.advances.push_back(advance);
}

FontDescription TextFont(const ManifestFont& entry, const std::filesystem::path& folder) {
    const TrueTypeFont regular(folder / entry.regular, kTextTolerance);
    const TrueTypeFont bold(folder / entry.bold, kTextTolerance);
    const std::set<u32> characters = TextCharacters(entry);
    std::vector<u32> codes(characters.begin(), characters.end());
    FontDescription font;
    font.name = platform::Utf8ToUtf16(entry.name);
    font.ascent = static_cast<i16>(regular.Ascent());
    font.descent = static_cast<i16>(256 - regular.Ascent());
    font.internalLeading = static_cast<i16>(regular.InternalLeading());
    font.styleSlots = kTextStyleSlots;
    font.charMap = CharMap(codes);
    font.styles.resize(4);
    codes.insert(codes.begin(), 0);  // the missing-character glyph first
    for (const u32 code : codes) {
        for (const TrueTypeFont* face : {&regular, &bold}) {
            if (code != 0 && !face->HasCharacter(code)) {
                throw std::runtime_error(entry.name + " lacks character " + std::to_string(code));
            }
            const std::size_t style = face == &regular ? 0 : 1;
            AddGlyph(font.styles[style], font.styles[style + 2], face->Outline(code),
                     face->Advance(code), entry.halo, 0);
        }
    }
    return font;
}

FontDescription SymbolFont(const ManifestFont& entry) {
    std::map<u32, const SymbolGlyph*> glyphs;
    const SymbolGlyph* missing = nullptr;
    for (const SymbolGlyph& glyph : entry.glyphs) {
        if (glyph.code == 0) {
            missing = &glyph;
        } else if (!glyphs.emplace(glyph.code, &glyph).second) {
            throw std::runtime_error(entry.name + " defines a character twice");
        }
    }
    if (missing == nullptr) throw std::runtime_error(entry.name + " has no missing glyph");
    std::vector<u32> codes;
    for (const auto& [code, glyph] : glyphs)
        codes.push_back(code);
    FontDescription font;
    font.name = platform::Utf8ToUtf16(entry.name);
    font.ascent = static_cast<i16>(entry.ascent);
    font.descent = static_cast<i16>(entry.descent);
    font.styleSlots = kSymbolStyleSlots;
    font.charMap = CharMap(codes);
    font.styles.resize(2);
    const i32 baseline = 128 + entry.ascent;
    const auto add = [&](const SymbolGlyph& glyph) {
        const Polygons shape = BuildSymbol(glyph, kSymbolTolerance);
        const f64 advance = glyph.hasAdvance ? glyph.advance : Width(shape);
        AddGlyph(font.styles[0], font.styles[1], shape, static_cast<i16>(std::lround(advance)),
                 entry.halo, baseline);
    };
    add(*missing);
    for (const auto& [code, glyph] : glyphs)
        add(*glyph);
    return font;
}

}  // namespace
}  // namespace mv::mvf

int main(int argc, char** argv) {
    using namespace mv::mvf;
    using namespace mv::tool;
    const Option operands[] = {
        Operand("MANIFEST", "the font manifest: the fonts, their characters and symbol shapes"),
        Operand("TRUETYPE_FOLDER",
                "the folder of the TrueType files the text fonts are drawn from"),
        Operand("OUTPUT", "the program font file to write"),
    };
    const ToolLine tool{"mvfgen", "MANIFEST TRUETYPE_FOLDER OUTPUT",
                        "Writes the program font file from the font manifest.", operands};
    std::vector<std::string> files;
    return RunToolLine(tool, {argv, static_cast<std::size_t>(argc)}, {}, KeepWords(files, 3), [&] {
        if (files.size() != 3) throw UsageError{"give MANIFEST, TRUETYPE_FOLDER and OUTPUT"};
        const std::string& output = files[2];
        try {
            std::vector<FontDescription> fonts;
            for (const ManifestFont& entry : ReadManifest(files[0]))
                fonts.push_back(entry.IsTextFont() ? TextFont(entry, files[1]) : SymbolFont(entry));
            const FontFileImage image = WriteFontFile(fonts);
            std::ofstream out(output, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(image.bytes.data()),
                      static_cast<std::streamsize>(image.bytes.size()));
            if (!out) throw std::runtime_error("cannot write " + output);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "mvfgen: %s\n", error.what());
            std::remove(output.c_str());
            return 1;
        }
        return 0;
    });
}
