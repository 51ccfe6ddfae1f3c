// mvtool text: draws a text with the program's fonts on a canvas that just holds it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "commands.h"
#include "core/graphics/canvas_png.h"
#include "core/graphics/font_set.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"
#include "core/map/rounding.h"
#include "platform/screen_metrics.h"
#include "platform/text.h"

namespace mv::tool {
namespace {

constexpr f64 kMillimetresPerPoint = 0.35278;
constexpr ColourRef kBackground = platform::RgbColour(160, 176, 192);
constexpr ColourRef kInk = platform::RgbColour(0, 0, 0);
constexpr ColourRef kHalo = platform::RgbColour(255, 255, 255);

struct Owned {
    FontSet* fonts = nullptr;
    RasterCanvas* canvas = nullptr;
    ~Owned() {
        CanvasDestroy(canvas);
        FontSetFree(fonts);
    }
};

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
    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (word == "--font") {
            options.font = args.TakeValue(word);
        } else if (word == "--size") {
            options.points = ParseNumber(args.TakeValue(word), "size");
        } else if (word == "--angle") {
            options.angle = ParseNumber(args.TakeValue(word), "angle");
        } else if (word == "--outline") {
            options.outline = true;
        } else if (word == "--out") {
            options.out = args.TakeValue(word);
        } else if (word.starts_with("--") || haveText) {
            throw UsageError{"unexpected argument '" + std::string(word) + "'"};
        } else {
            options.text = platform::Utf8ToUtf16(word);
            haveText = true;
        }
    }
    if (options.font.empty()) throw UsageError{"text needs --font NAME"};
    if (!haveText) throw UsageError{"text needs the TEXT to draw"};
    return options;
}

bool SelectTextFont(RasterCanvas* canvas, const Options& options, f64 pixels) {
    return CanvasSelectFont(canvas, platform::Utf8ToUtf16(options.font).c_str(), 0, 0, 0, 0, pixels,
                            options.angle, kInk) != 0;
}

}  // namespace

int RunText(Arguments& args) {
    const Options options = ParseOptions(args);
    const f64 pixels =
        options.points * platform::ScreenPixelsPerMillimetre() * kMillimetresPerPoint;
    if (!(pixels >= 3.0 && pixels <= 1500.0)) throw UsageError{"size out of range"};

    Owned owned;
    owned.fonts = FontSetLoad(u"system.mvf");
    owned.canvas = CanvasCreate(owned.fonts, 2, 2);
    if (owned.fonts == nullptr || !SelectTextFont(owned.canvas, options, pixels)) {
        std::fputs("mvtool: cannot load the program font file system.mvf\n", stderr);
        return 1;
    }
    platform::Size extent;
    CanvasGetTextExtent(owned.canvas, &extent, options.text.c_str(), -1);

    // The text block, turned: its corners from the reference point (alignment top left) along
    // the baseline and down across it.
    const f64 a = options.angle * std::numbers::pi / 180.0;
    const f64 along[2] = {std::cos(a) * extent.cx, -std::sin(a) * extent.cx};
    const f64 down[2] = {std::sin(a) * extent.cy, std::cos(a) * extent.cy};
    const f64 xs[4] = {0.0, along[0], down[0], along[0] + down[0]};
    const f64 ys[4] = {0.0, along[1], down[1], along[1] + down[1]};
    const f64 margin = 2.0 + pixels * 0.06;
    const f64 left = *std::min_element(xs, xs + 4) - margin;
    const f64 top = *std::min_element(ys, ys + 4) - margin;
    const f64 width = std::ceil(*std::max_element(xs, xs + 4) + margin - left);
    const f64 height = std::ceil(*std::max_element(ys, ys + 4) + margin - top);
    if (!(width <= kCanvasMaxWidth && height <= kCanvasMaxHeight)) {
        std::fputs("mvtool: the text does not fit on a canvas\n", stderr);
        return 1;
    }

    CanvasDestroy(owned.canvas);
    owned.canvas = CanvasCreate(owned.fonts, static_cast<i32>(width), static_cast<i32>(height));
    if (owned.canvas == nullptr || !SelectTextFont(owned.canvas, options, pixels)) {
        std::fputs("mvtool: out of memory\n", stderr);
        return 1;
    }
    CanvasClear(owned.canvas, kBackground);
    const i32 x = RoundToInt(-left);
    const i32 y = RoundToInt(-top);
    if (options.outline) {
        CanvasDrawOutlinedText(owned.canvas, x, y, options.text.c_str(), -1, 0, 0, 0, kHalo, kInk);
    } else {
        CanvasDrawText(owned.canvas, x, y, options.text.c_str(), -1);
    }
    if (!CanvasWritePng(owned.canvas, options.out)) {
        std::fprintf(stderr, "mvtool: cannot write '%s'\n", options.out.c_str());
        return 1;
    }
    std::printf("%s %dx%d\n", options.out.c_str(), owned.canvas->width, owned.canvas->height);
    return 0;
}

}  // namespace mv::tool
