// Every character of the symbol fonts that the drawing uses, drawn by the text writer at the
// four right angles: one golden image a font.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "classic/fonts/symbol_fonts.h"
#include "classic/fonts/text_writer.h"
#include "classic/symbol_font_codes.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/draw/text_align_flags.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/golden_image.h"

namespace mv {
namespace {

constexpr i32 kCell = 44;
constexpr i32 kGlyphHeight = 30;
constexpr i32 kAngles[] = {0, 900, 1800, 2700};

TEST(SymbolFontSheets, EveryCodeAtEveryRightAngle) {
    classic::SymbolFonts fonts;
    fonts.CheckSymbolFonts(platform::Utf8ToUtf16(platform::ProgramFolder().string()));
    for (const test::SymbolFontCodes& font : test::kSymbolFontCodes) {
        SCOPED_TRACE(font.file);
        const i32 columns = static_cast<i32>(font.codes.size());
        const std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
        std::optional<platform::MemoryBitmap> bitmap =
            platform::CreateCompatibleBitmap(dc.get(), columns * kCell, 4 * kCell);
        ASSERT_TRUE(bitmap);
        dc->SelectBitmap(bitmap->Get());
        platform::FillRect(dc.get(), {0, 0, columns * kCell, 4 * kCell},
                           platform::RgbColour(255, 255, 255));
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
        dc->SetTextColour(platform::RgbColour(0, 0, 128));
        for (i32 row = 0; row < 4; ++row) {
            for (i32 column = 0; column < columns; ++column) {
                // Each symbol is centred on the middle of its cell.
                classic::DrawText(dc.get(), column * kCell + kCell / 2, row * kCell + kCell / 2,
                                  font.face, kGlyphHeight, kAngles[row],
                                  platform::kTaCenter | platform::kTaBaseline, 0, false,
                                  font.codes.substr(static_cast<std::size_t>(column), 1));
            }
        }
        std::string name(font.file);
        name.resize(name.size() - 4);
        for (char& c : name)
            c = c == '-' ? '_' : c;
        EXPECT_TRUE(
            test::MatchesGolden(bitmap->Pixels(), MARAVEL_GOLDEN_DIR, "classic_symbols_" + name));
    }
}

}  // namespace
}  // namespace mv
