// mvtool view: sets up a map context's view and prints the geographic point under pixels.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "commands.h"
#include "core/map/context.h"
#include "platform/screen_metrics.h"
#include "view_options.h"

namespace mv::tool {
namespace {

constexpr f64 kDegree = std::numbers::pi / 180;

enum class ZoomStep { In, Out, Back };

ZoomStep ParseZoomStep(std::string_view word) {
    if (word == "in") return ZoomStep::In;
    if (word == "out") return ZoomStep::Out;
    if (word == "back") return ZoomStep::Back;
    throw UsageError{"bad zoom step '" + std::string(word) + "' (in, out or back)"};
}

bool IsZoomStep(std::string_view word) {
    return word == "in" || word == "out" || word == "back";
}

}  // namespace

int RunView(Arguments& args) {
    ViewOptions view;
    view.scale = 100000.0;
    std::vector<ZoomStep> zooms;
    std::vector<IntPoint> pixels;

    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (view.Parse(word, args)) {
            continue;
        } else if (word == "--zoom") {
            zooms.push_back(ParseZoomStep(args.TakeValue(word)));
            while (IsZoomStep(args.Peek()))
                zooms.push_back(ParseZoomStep(args.Take()));
        } else if (word.starts_with("--")) {
            throw UsageError{"unknown option '" + std::string(word) + "'"};
        } else {
            const auto [x, y] = ParsePair(word, ',', "pixel");
            if (x != std::trunc(x) || y != std::trunc(y) || std::abs(x) > 1e9 ||
                std::abs(y) > 1e9) {
                throw UsageError{"bad pixel: '" + std::string(word) + "'"};
            }
            pixels.push_back({static_cast<i32>(x), static_cast<i32>(y)});
        }
    }
    view.Check("view", kLargestViewSide, kLargestViewSide);
    jContext context(platform::ScreenPixelsPerMillimetre());
    // The view would hold a scale beyond its limits at the nearest one: the numbers printed
    // would then answer a question that was not asked.
    if (view.scale < context.minScale || view.scale > context.maxScale) {
        throw UsageError{"view needs --scale N from " + std::to_string(context.minScale) + " to " +
                         std::to_string(context.maxScale)};
    }
    view.Apply(context);
    for (ZoomStep step : zooms) {
        switch (step) {
            case ZoomStep::In:
                context.ZoomIn();
                break;
            case ZoomStep::Out:
                context.ZoomOut();
                break;
            case ZoomStep::Back:
                context.StepBack();
                break;
        }
    }

    std::printf("scale %.6f\n", context.GetScale());
    for (const IntPoint& pixel : pixels) {
        GeoPoint geo;
        context.ScreenToGeo(pixel.x, pixel.y, geo);
        std::printf("%d,%d %.8f %.8f\n", pixel.x, pixel.y, geo.latitude / kDegree,
                    geo.longitude / kDegree);
    }
    return 0;
}

}  // namespace mv::tool
