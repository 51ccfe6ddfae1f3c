// mvtool-classic glyphs: where the older edition's glyph writer puts each character of a text
// along a polyline of pixels on a 240 x 320 screen, with the symbol fonts known as the window
// context makes them known.
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "classic/fonts/symbol_font_files.h"
#include "classic/fonts/symbol_fonts.h"
#include "classic/fonts/text_writer.h"
#include "classic_commands.h"
#include "pixel_arguments.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/images/png_file.h"
#include "platform/text/text.h"

namespace mv::tool {
namespace {

constexpr i32 kScreenWidth = 240;
constexpr i32 kScreenHeight = 320;
constexpr i32 kLargestHeight = 1024;
constexpr f64 kLongestAdvance = 1e6;
constexpr f64 kLongestOffset = 1e12;

struct GlyphsOptions {
    std::u16string face = u"Tahoma";
    i32 height = 16;
    std::optional<f64> advance;
    f64 offset = 0.0;
    i32 angleOffset = 0;
    bool repeat = false;
    std::string out;
    std::u16string text;
    std::vector<platform::Point> points;
};

GlyphsOptions ReadGlyphsOptions(Arguments& args) {
    GlyphsOptions options;
    bool haveText = false;
    const OptionTable table{
        Valued("--font", "F", "the face the text is written in",
               [&options](std::string_view value) { options.face = platform::Utf8ToUtf16(value); }),
        Valued("--height", "PX", "the characters' height in pixels",
               [&options](std::string_view value) {
                   options.height = ParseNumber(value, "--height", 1, kLargestHeight);
               }),
        Valued("--advance", "A", "the distance from each character to the next along the line",
               [&options](std::string_view value) {
                   options.advance = ParseNumber(value, "--advance", 0.0, kLongestAdvance);
               }),
        Valued("--offset", "O", "where along the line the text starts",
               [&options](std::string_view value) {
                   options.offset = ParseNumber(value, "--offset", -kLongestOffset, kLongestOffset);
               }),
        Valued("--angle-offset", "D", "turns each character by D tenths of a degree",
               [&options](std::string_view value) {
                   options.angleOffset = ParseNumber(value, "--angle-offset", -36000, 36000);
               }),
        Switch("--repeat", "writes the text again and again along the line", options.repeat),
        Valued("--out", "F.png", "writes the screen to a PNG file", options.out),
    };
    ReadOptions(args, table, [&](std::string_view word) {
        if (!haveText) {
            options.text = platform::Utf8ToUtf16(word);
            haveText = true;
        } else {
            const IntPoint p = ParsePixelPoint(word);
            options.points.push_back({p.x, p.y});
        }
    });
    if (!haveText || options.text.empty()) throw UsageError{"glyphs needs a text"};
    if (options.points.empty()) throw UsageError{"glyphs needs a point X,Y"};
    return options;
}

}  // namespace

int RunGlyphs(Arguments& args) {
    const GlyphsOptions options = ReadGlyphsOptions(args);
    classic::SymbolFonts fonts;
    fonts.CheckSymbolFonts(platform::Utf8ToUtf16(classic::FindSymbolFontFiles().folder.string()));

    const std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
    std::optional<platform::MemoryBitmap> screen =
        platform::CreateCompatibleBitmap(dc.get(), kScreenWidth, kScreenHeight);
    if (!screen) {
        std::fputs("mvtool-classic: no memory for the screen\n", stderr);
        return 1;
    }
    dc->SelectBitmap(screen->Get());
    platform::FillRect(dc.get(), {0, 0, kScreenWidth, kScreenHeight},
                       platform::RgbColour(255, 255, 255));
    dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    dc->SetTextColour(platform::RgbColour(0, 0, 0));

    platform::Font font = platform::CreateFont(options.face, -options.height);
    const std::vector<f64> advances(options.advance ? options.text.size() : 0,
                                    options.advance.value_or(0.0));
    u32 drawn = 0;
    classic::DrawGlyphs(dc.get(), font, options.points, options.text, advances, options.offset,
                        options.angleOffset, options.repeat, [&](const classic::DrawnGlyph& g) {
                            std::printf("glyph U+%04X %d %d %d\n", static_cast<unsigned>(g.code),
                                        g.at.x, g.at.y, g.escapement);
                            ++drawn;
                        });
    std::printf("glyphs %u\n", drawn);
    if (!options.out.empty() && !platform::WritePng(options.out, screen->Pixels())) {
        std::fprintf(stderr, "mvtool-classic: cannot write '%s'\n", options.out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace mv::tool
