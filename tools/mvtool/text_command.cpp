// mvtool text: draws a text with the program's fonts on a canvas that just holds it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/graphics/canvas_png.h"
#include "core/graphics/font_set.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "platform/draw/screen_metrics.h"
#include "platform/text/text.h"

namespace mv::tool {
namespace {

constexpr f64 kMillimetresPerPoint = 0.35278;
constexpr ColourRef kBackground = platform::RgbColour(160, 176, 192);
constexpr ColourRef kInk = platform::RgbColour(0, 0, 0);
constexpr ColourRef kHalo = platform::RgbColour(255, 255, 255);

struct Options {
    std::string font;
    f64 points = 0.0;
    f64 angle = 0.0;
    bool outline = false;
    std::string out = "text.png";
    std::u16string text;
};

Options ParseOptions(Arguments& args) {
    Options options;
    bool haveText = false;
    const OptionTable table{
        Valued("--font", "NAME", "the font of the program's font file", options.font),
        Valued("--size", "PT", "the text's size in points",
               [&options](std::string_view value) {
                   options.points = ParseNumber(value, "size", 1.0, 1000.0);
               }),
        Valued("--angle", "DEG", "turns the text by DEG degrees",
               [&options](std::string_view value) {
                   options.angle = ParseNumber(value, "angle", -360.0, 360.0);
               }),
        Switch("--outline", "draws the text with an outline", options.outline),
        Valued("--out", "FILE.png", "the PNG file the text is written to", options.out),
    };
    ReadOptions(args, table, [&](std::string_view word) {
        if (haveText) ThrowUnexpected(word);
        options.text = platform::Utf8ToUtf16(word);
        haveText = true;
    });
    if (options.font.empty()) throw UsageError{"text needs --font NAME"};
    if (!haveText) throw UsageError{"text needs the TEXT to draw"};
    return options;
}

bool SelectTextFont(RasterCanvas* canvas, const Options& options, f64 pixels) {
    return CanvasSelectFont(canvas, platform::Utf8ToUtf16(options.font).c_str(), 0, 0, 0, 0, pixels,
                            options.angle, kInk) != 0;
}

// The smallest box of pixels that differ from the background; the whole canvas when none do.
struct InkBox {
    i32 left = 0;
    i32 top = 0;
    i32 right = 0;
    i32 bottom = 0;
};

InkBox FindInk(const RasterCanvas* canvas) {
    const u16 background = ResolveColour16(canvas, kBackground);
    InkBox box{canvas->width, canvas->height, -1, -1};
    for (i32 y = 0; y < canvas->height; ++y) {
        const u16* row = canvas->pixels.data() + static_cast<std::ptrdiff_t>(y) * canvas->width;
        for (i32 x = 0; x < canvas->width; ++x) {
            if (row[x] == background) continue;
            box = InkBox{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                         std::max(box.bottom, y)};
        }
    }
    if (box.right < 0) return InkBox{0, 0, canvas->width - 1, canvas->height - 1};
    return box;
}

// A new canvas of the size, cleared, with the text drawn from (x, y); null when memory runs out.
OwnedCanvas DrawOnCanvas(const FontSet* fonts, const Options& options, f64 pixels, i32 width,
                         i32 height, i32 x, i32 y) {
    OwnedCanvas canvas(CanvasCreate(fonts, width, height));
    if (canvas == nullptr || !SelectTextFont(canvas.get(), options, pixels)) {
        std::fputs("mvtool: out of memory\n", stderr);
        return nullptr;
    }
    CanvasClear(canvas.get(), kBackground);
    if (options.outline) {
        CanvasDrawOutlinedText(canvas.get(), x, y, options.text.c_str(), -1, 0, 0, 0, kHalo, kInk);
    } else {
        CanvasDrawText(canvas.get(), x, y, options.text.c_str(), -1);
    }
    return canvas;
}
}  // namespace

int RunText(Arguments& args) {
    const Options options = ParseOptions(args);
    const f64 pixels =
        options.points * platform::ScreenPixelsPerMillimetre() * kMillimetresPerPoint;
    if (!(pixels >= 3.0 && pixels <= 1500.0)) throw UsageError{"size out of range"};

    const OwnedFontSet fonts(FontSetLoad(u"system.mvf"));
    OwnedCanvas canvas(CanvasCreate(fonts.get(), 2, 2));
    if (fonts == nullptr || !SelectTextFont(canvas.get(), options, pixels)) {
        std::fputs("mvtool: cannot load the program font file system.mvf\n", stderr);
        return 1;
    }
    // The engine draws with the first font for a name no font answers to; asked for one font,
    // the tool says it is not there.
    if (FontNamed(*fonts, platform::Utf8ToUtf16(options.font).c_str()) == nullptr) {
        std::fprintf(stderr, "mvtool: no font %s in system.mvf (mvtool font-info)\n",
                     options.font.c_str());
        return 1;
    }
    platform::Size extent;
    CanvasGetTextExtent(canvas.get(), &extent, options.text.c_str(), -1);

    // The text block, turned: its corners from the reference point (alignment top left) along
    // the baseline and down across it. Symbols are centred on the pen and reach out of the
    // block, so the text is first drawn with a line's height to spare all round, and the
    // canvas then cut to its ink: drawn at whole pixels, a move by whole pixels changes no pixel.
    const f64 a = options.angle * kRadiansPerDegree;
    const f64 along[2] = {std::cos(a) * extent.cx, -std::sin(a) * extent.cx};
    const f64 down[2] = {std::sin(a) * extent.cy, std::cos(a) * extent.cy};
    const f64 xs[4] = {0.0, along[0], down[0], along[0] + down[0]};
    const f64 ys[4] = {0.0, along[1], down[1], along[1] + down[1]};
    const f64 spare = 2.0 + pixels;
    const f64 left = std::floor(*std::min_element(xs, xs + 4) - spare);
    const f64 top = std::floor(*std::min_element(ys, ys + 4) - spare);
    const f64 width = std::ceil(*std::max_element(xs, xs + 4) + spare - left);
    const f64 height = std::ceil(*std::max_element(ys, ys + 4) + spare - top);
    if (!(width <= kCanvasMaxWidth && height <= kCanvasMaxHeight)) {
        std::fputs("mvtool: the text does not fit on a canvas\n", stderr);
        return 1;
    }
    const i32 probeX = static_cast<i32>(-left);
    const i32 probeY = static_cast<i32>(-top);
    canvas = DrawOnCanvas(fonts.get(), options, pixels, static_cast<i32>(width),
                          static_cast<i32>(height), probeX, probeY);
    if (canvas == nullptr) return 1;
    const InkBox ink = FindInk(canvas.get());
    const i32 margin = 2 + RoundToInt(pixels * 0.06);
    const i32 x = probeX - ink.left + margin;
    const i32 y = probeY - ink.top + margin;
    canvas = DrawOnCanvas(fonts.get(), options, pixels, ink.right - ink.left + 1 + 2 * margin,
                          ink.bottom - ink.top + 1 + 2 * margin, x, y);
    if (canvas == nullptr) return 1;
    if (!CanvasWritePng(canvas.get(), options.out)) {
        std::fprintf(stderr, "mvtool: cannot write '%s'\n", options.out.c_str());
        return 1;
    }
    std::printf("%s %dx%d\n", options.out.c_str(), canvas->width, canvas->height);
    return 0;
}

}  // namespace mv::tool
