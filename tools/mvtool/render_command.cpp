// mvtool render: opens a document through the drawing context and writes one frame as a PNG.
#include <cstdio>
#include <numbers>
#include <string>

#include "commands.h"
#include "core/draw/win_context.h"
#include "core/graphics/canvas_png.h"
#include "core/graphics/raster_canvas.h"
#include "platform/power_notifications.h"
#include "platform/text.h"

namespace mv::tool {
namespace {

constexpr f64 kDegree = std::numbers::pi / 180;

// The window context as the program's shell completes it, without a receiver.
class RenderContext final : public jWinContext {
public:
    explicit RenderContext(platform::PowerNotifications& power) : jWinContext(power) {}
    u32 GetGpsState() override { return 0; }
    void OnNewRoute() override {}
    void RequestRedraw(i32) override { redraw = true; }
};

}  // namespace

int RunRender(Arguments& args) {
    std::string documentPath, outPath;
    std::pair<f64, f64> size{0, 0}, centre{0, 0};
    f64 scale = 0, rotation = 0;
    bool perspectiveView = false, nightView = false, horizontalText = false;
    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (word == "--size") {
            size = ParsePair(args.TakeValue(word), 'x', "size");
        } else if (word == "--center") {
            centre = ParsePair(args.TakeValue(word), ',', "centre");
        } else if (word == "--scale") {
            scale = ParseNumber(args.TakeValue(word), "scale");
        } else if (word == "--rotate") {
            rotation = ParseNumber(args.TakeValue(word), "rotation");
        } else if (word == "--perspective") {
            perspectiveView = true;
        } else if (word == "--night") {
            nightView = true;
        } else if (word == "--horizontal-text") {
            horizontalText = true;
        } else if (word == "--out") {
            outPath = args.TakeValue(word);
        } else if (word.starts_with("--") || !documentPath.empty()) {
            throw UsageError{"unexpected argument '" + std::string(word) + "'"};
        } else {
            documentPath = word;
        }
    }
    if (documentPath.empty() || outPath.empty()) {
        throw UsageError{"render needs a document and --out FILE.png"};
    }
    const auto [width, height] = size;
    if (!(width >= 1 && height >= 1 && width <= kCanvasMaxWidth && height <= kCanvasMaxHeight)) {
        throw UsageError{"render needs --size WxH within 32766x8191"};
    }
    if (!(scale >= 1)) throw UsageError{"render needs --scale N"};
    if (!(std::abs(centre.first) < 90)) throw UsageError{"centre latitude out of range"};

    platform::PowerNotifications power;
    RenderContext context(power);
    if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(documentPath)); result != 0) {
        std::fprintf(stderr, "mvtool: cannot open %s (result %d)\n", documentPath.c_str(), result);
        return 1;
    }
    const i32 w = static_cast<i32>(width), h = static_cast<i32>(height);
    context.SetScreenSize(w, h);
    context.SetScale(scale);
    context.MoveToGeoPoint(centre.first * kDegree, centre.second * kDegree);
    const IntPoint middle = ViewCentre(context.GetViewRect());
    context.SetRotation(middle.x, middle.y, rotation * kDegree);
    if (perspectiveView) {
        context.autoZoom = false;
        context.TogglePerspective();
    }
    context.SetNightMode(nightView);
    context.horizontalText = horizontalText;
    context.redraw = true;
    context.Paint(nullptr, platform::Rect{0, 0, w, h});
    RasterCanvas* frame =
        context.overlaySurface != nullptr ? context.overlaySurface : context.mapSurface;
    if (frame == nullptr || !CanvasWritePng(frame, outPath)) {
        std::fprintf(stderr, "mvtool: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace mv::tool
