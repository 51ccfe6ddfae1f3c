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
#include "view_options.h"

namespace mv::tool {
namespace {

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
    ViewOptions view;
    bool perspectiveView = false, nightView = false, horizontalText = false;
    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (view.Parse(word, args)) {
            continue;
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
    view.Check("render", kCanvasMaxHeight);

    platform::PowerNotifications power;
    RenderContext context(power);
    if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(documentPath)); result != 0) {
        std::fprintf(stderr, "mvtool: cannot open %s (result %d)\n", documentPath.c_str(), result);
        return 1;
    }
    view.Apply(context);
    if (perspectiveView) {
        context.autoZoom = false;
        context.TogglePerspective();
    }
    context.SetNightMode(nightView);
    context.horizontalText = horizontalText;
    context.redraw = true;
    context.Paint(nullptr, platform::Rect{0, 0, view.width, view.height});
    RasterCanvas* frame =
        context.overlaySurface != nullptr ? context.overlaySurface : context.mapSurface;
    if (frame == nullptr || !CanvasWritePng(frame, outPath)) {
        std::fprintf(stderr, "mvtool: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace mv::tool
