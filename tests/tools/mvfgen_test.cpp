// The program font file as the build writes it: the text font first with every character of
// code page 1251 in each of its styles, a symbol font with every code the engine draws, and the
// same bytes from every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/graphics/font_set.h"
#include "platform/files/program_folder.h"
#include "platform/text/code_page.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// Compass, vehicle marker and fix dot, receiver state, closed road, road sign, route connector
// and one-way arrow, bookmark, road-point mark, turn symbols, finish flag, the turn-restriction
// layers, and the signs of points of interest.
constexpr std::u16string_view kSymbolCodes = u",>23.\"4!+wktz#vjYniqplrosFPHABMSTCREGIU";

// The glyph of `code`, 0 when the font lacks it.
u16 GlyphOf(const Font& font, u32 code) {
    return code < font.record.mapLength ? font.charMap[code] : u16{0};
}

bool HasOutline(const Font& font, u32 style, u16 glyph) {
    const u32 index = style * font.record.glyphsPerStyle + glyph;
    return font.glyphOffsets[index + 1] > font.glyphOffsets[index];
}

TEST(ProgramFontFile, HoldsTheTextFontFirstAndEverySymbol) {
    const OwnedFontSet fonts(FontSetLoad(u"system.mvf"));
    ASSERT_NE(fonts, nullptr) << "system.mvf beside the test program";
    const std::span<const Font> all(fonts->fonts);
    ASSERT_FALSE(all.empty());

    const Font& text = all.front();
    EXPECT_EQ(std::u16string_view(text.record.name), u"Tahoma");
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const char character = static_cast<char>(byte);
        char16_t code = 0;
        ASSERT_EQ(MultiByteToWideString2(1251, &character, 1, &code, 1), 1);
        if (code >= 0x7F && code <= 0x9F) continue;  // no character in code page 1251
        const u16 glyph = GlyphOf(text, code);
        ASSERT_NE(glyph, 0) << "character " << static_cast<u32>(code);
        if (code == u' ' || code == u'\u00A0') continue;
        for (u32 style = 0; style < text.record.styleCount; ++style)
            EXPECT_TRUE(HasOutline(text, style, glyph)) << static_cast<u32>(code) << " " << style;
    }

    const auto symbols = std::find_if(all.begin(), all.end(), [](const Font& font) {
        return std::u16string_view(font.record.name).starts_with(u"S52-");
    });
    ASSERT_NE(symbols, all.end());
    for (const char16_t code : kSymbolCodes) {
        const u16 glyph = GlyphOf(*symbols, code);
        ASSERT_NE(glyph, 0) << static_cast<char>(code);
        for (u32 style = 0; style < symbols->record.styleCount; ++style)
            EXPECT_TRUE(HasOutline(*symbols, style, glyph)) << static_cast<char>(code);
    }
}

TEST(ProgramFontFile, IsTheSameFromEveryRun) {
    test::TempDir folder;
    const auto run = [&](const char* name) {
        const std::filesystem::path out = folder.path() / name;
        const std::string command = std::string("\"") + MARAVEL_MVFGEN + "\" \"" +
                                    MARAVEL_FONT_MANIFEST + "\" \"" + MARAVEL_DEJAVU_FOLDER +
                                    "\" \"" + out.string() + "\"";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return test::ReadFile(out);
    };
    const std::string first = run("first.mvf");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run("second.mvf"));
    EXPECT_EQ(first, test::ReadFile(platform::ProgramRelativePath("system.mvf")));
}

}  // namespace
}  // namespace mv
