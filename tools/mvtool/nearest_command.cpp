// mvtool nearest: the road lines nearest to a point, as map matching finds them.
#include <cmath>
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/nearest_lines.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "routing_map.h"

namespace mv::tool {
namespace {

// The place of a candidate on its line.
DoublePoint PlaceOnLine(const ChartLine& line, i32 segment, f64 t) {
    if (segment == 0) {
        const IntPoint first = GetLinePoint(line, 0);
        return {static_cast<f64>(first.x), static_cast<f64>(first.y)};
    }
    const u32 k = static_cast<u32>(-segment);
    const IntPoint a = GetLinePoint(line, k - 1);
    const IntPoint b = GetLinePoint(line, k);
    return {a.x + (static_cast<f64>(b.x) - a.x) * t, a.y + (static_cast<f64>(b.y) - a.y) * t};
}

}  // namespace

int RunNearest(Arguments& args) {
    std::string path;
    std::optional<std::pair<f64, f64>> point;
    i32 count = 5;
    f64 radius = 500;
    const OptionTable options{
        Valued("--count", "K", "lists at most K lines (5)",
               [&count](std::string_view value) {
                   count = ParseNumber<i32>(value, "--count", 1, kMaxRoadCandidates);
               }),
        Valued("--radius-m", "R", "looks R metres around the point (500)",
               [&radius](std::string_view value) {
                   radius = ParseNumber(value, "--radius-m", 0.01, 100000.0);
               }),
    };
    ReadOptions(args, options, [&](std::string_view word) {
        if (path.empty()) {
            path = word;
        } else if (!point) {
            point = ParseLatLon(word, "LAT,LON");
        } else {
            ThrowUnexpected(word);
        }
    });
    if (!point) throw UsageError{"nearest needs ARCHIVE LAT,LON"};

    platform::PowerNotifications power;
    ToolContext context(power);
    jCtxChart* chart = LoadRoutingMap(context, path);
    if (chart == nullptr) return 1;
    const jRouter& router = *context.GetChartRouter(*chart);
    const GeoPoint at{point->first * kRadiansPerDegree, point->second * kRadiansPerDegree};
    DoublePoint plane;
    chart->Geo()->Forward(at.latitude, at.longitude, plane);
    const f64 unitsPerMetre = MetresInCellUnits(*chart, at, 1000.0) / 1000.0;

    u32 lines[kMaxRoadCandidates];
    i32 segments[kMaxRoadCandidates];
    f64 parameters[kMaxRoadCandidates];
    const i32 found = CollectRoadCandidates(*chart, plane.x, plane.y, count, lines, segments,
                                            parameters, MetresInCellUnits(*chart, at, radius));
    if (found == 0) {
        std::printf("none\n");
        return 1;
    }
    for (i32 i = 0; i < found; ++i) {
        const ChartLine line = chart->GetLine(lines[i]);
        const DoublePoint place = PlaceOnLine(line, segments[i], parameters[i]);
        const f64 metres = std::hypot(place.x - plane.x, place.y - plane.y) / unitsPerMetre;
        std::u16string name;
        const u32 feature = router.FeatureOf(lines[i]);
        if (feature != 0 && feature < chart->FeatureCount()) {
            if (const auto object = GetFeatureObject(chart->GetFeature(feature))) {
                name = chart->ObjectName(*object);
            }
        }
        std::printf("line %u segment %d t %.4f dist_m %.2f dir %u name %s\n", lines[i], segments[i],
                    parameters[i], metres, router.DirectionCode(lines[i]),
                    platform::Utf16ToUtf8(name).c_str());
    }
    return 0;
}

}  // namespace mv::tool
