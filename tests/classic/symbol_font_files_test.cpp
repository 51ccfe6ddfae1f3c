// The symbol fonts that ttfgen writes at build time, read back by FreeType as the device's
// font system reads them.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "classic/symbol_font_codes.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

class FreeTypeFace {
public:
    explicit FreeTypeFace(const std::filesystem::path& file) {
        if (FT_Init_FreeType(&library_) != 0) return;
        if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) face_ = nullptr;
    }
    ~FreeTypeFace() {
        if (face_ != nullptr) FT_Done_Face(face_);
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    FT_Face get() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// The Windows name of `id`, UTF-16 big-endian in the file.
std::u16string WindowsName(FT_Face face, FT_UShort id) {
    for (FT_UInt i = 0; i < FT_Get_Sfnt_Name_Count(face); ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != id ||
            name.platform_id != TT_PLATFORM_MICROSOFT || name.encoding_id != TT_MS_ID_UNICODE_CS) {
            continue;
        }
        std::u16string text;
        for (FT_UInt k = 0; k + 1 < name.string_len; k += 2)
            text.push_back(static_cast<char16_t>(name.string[k] << 8 | name.string[k + 1]));
        return text;
    }
    return {};
}

std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SymbolFontFiles, FreeTypeOpensEachAndFindsEveryCharacterTheDrawingUses) {
    for (const test::SymbolFontCodes& font : test::kSymbolFontCodes) {
        SCOPED_TRACE(font.file);
        const FreeTypeFace face(platform::ProgramFolder() / font.file);
        ASSERT_NE(face.get(), nullptr);
        EXPECT_EQ(face.get()->num_faces, 1);
        EXPECT_TRUE(FT_IS_SFNT(face.get()) && FT_IS_SCALABLE(face.get()));
        EXPECT_EQ(WindowsName(face.get(), TT_NAME_ID_FONT_FAMILY), font.face);
        EXPECT_EQ(WindowsName(face.get(), TT_NAME_ID_FULL_NAME), font.face);
        bool windowsUnicode = false;
        for (FT_Int i = 0; i < face.get()->num_charmaps; ++i) {
            const FT_CharMap map = face.get()->charmaps[i];
            windowsUnicode |= map->platform_id == TT_PLATFORM_MICROSOFT &&
                              map->encoding_id == TT_MS_ID_UNICODE_CS;
        }
        EXPECT_TRUE(windowsUnicode);
        for (const char16_t code : font.codes) {
            const FT_UInt glyph = FT_Get_Char_Index(face.get(), code);
            EXPECT_NE(glyph, 0u) << static_cast<char>(code);
        }
        for (FT_Long glyph = 0; glyph < face.get()->num_glyphs; ++glyph) {
            ASSERT_EQ(FT_Load_Glyph(face.get(), static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE), 0);
            EXPECT_GT(face.get()->glyph->advance.x, 0) << glyph;
            EXPECT_GT(face.get()->glyph->outline.n_contours, 0) << glyph;
        }
    }
}

TEST(SymbolFontFiles, EveryRunWritesTheSameBytes) {
    const test::TempDir dir;
    const test::ToolRun run = test::RunTool(MARAVEL_TTFGEN, {MARAVEL_SYMBOL_MANIFEST, dir.path()});
    ASSERT_EQ(run.status, 0);
    for (const test::SymbolFontCodes& font : test::kSymbolFontCodes) {
        const std::vector<char> again = Bytes(dir.path() / font.file);
        EXPECT_FALSE(again.empty()) << font.file;
        EXPECT_EQ(again, Bytes(platform::ProgramFolder() / font.file)) << font.file;
    }
}

}  // namespace
}  // namespace mv
