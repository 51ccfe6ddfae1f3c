// mvtool-classic transform: a cell attached to a placed view, and where its transform puts
// every point and every line point on the screen.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "classic/window/view_state.h"
#include "classic_commands.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/trans_dscu2merc.h"
#include "core/map/geometry/trans_merc2merc.h"
#include "mvtool/cell_reading.h"
#include "mvtool/view_options.h"
#include "platform/draw/screen_metrics.h"

namespace mv::tool {
namespace {

const char* TransformName(const jTransform& transform) {
    if (dynamic_cast<const jTransMerc2Merc*>(&transform) != nullptr) return "merc2merc";
    if (dynamic_cast<const jTransDSCU2Merc*>(&transform) != nullptr) return "dscu2merc";
    return "geo";
}

// The pixel of a cell point, after the words that name the point.
void PrintPixel(const jTransform& transform, IntPoint point) {
    DoublePoint pixel;
    if (transform.Forward(point.x, point.y, pixel)) {
        std::printf(" %.3f %.3f\n", pixel.x, pixel.y);
    } else {
        std::printf(" fail\n");
    }
}

}  // namespace

int RunTransform(Arguments& args) {
    ViewOptions view;
    std::vector<std::string> words;
    ReadOptions(args, view.Options(), KeepWords(words, 2));
    if (words.empty()) throw UsageError{"transform needs CELL or ARCHIVE MEMBER"};
    view.Check("transform", kLargestViewSide, kLargestViewSide);
    if (!view.centreGiven) throw UsageError{"transform needs --center LAT,LON"};

    jContext context(platform::ScreenPixelsPerMillimetre());
    classic::PlaceView(
        context, {view.width, view.height,
                  GeoPoint{view.latitude * kRadiansPerDegree, view.longitude * kRadiansPerDegree},
                  view.scale, view.rotation * kRadiansPerDegree});
    auto chart = std::make_unique<jCtxChart>();
    const u32 result = LoadCell(*chart, {words[0], words.size() == 2 ? words[1] : ""});
    std::printf("result %u\n", result);
    if (result != kChartLoaded) return 1;
    if (!chart->Attach(context)) {
        std::fprintf(stderr, "mvtool-classic: no memory to attach the cell\n");
        return 1;
    }
    // The context owns what is attached to it.
    const jCtxChart& attached = *chart.release();
    const jTransform& transform = *attached.Transform()->transform;

    std::printf("transform %s\n", TransformName(transform));
    for (u32 i = 1; i < attached.PointCount(); ++i) {
        std::printf("point %u", i);
        PrintPixel(transform, attached.GetPoint(i));
    }
    for (u32 l = 1; l < attached.LineCount(); ++l) {
        const ChartLine line = attached.GetLine(l);
        for (u32 j = 0; j < GetLinePointCount(line); ++j) {
            std::printf("line %u %u", l, j);
            PrintPixel(transform, GetLinePoint(line, j));
        }
    }
    return 0;
}

}  // namespace mv::tool
