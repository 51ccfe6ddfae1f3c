// mvtool nmeagen: a made-up drive along a route as a receiver would report it, one RMC and one GGA
// sentence a second, with the receiver's troubles on request: the driver leaving the route, a
// silent line, no fix, a stop, noisy positions.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/geo.h"
#include "core/route/route_following.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "leave_route.h"
#include "nmea_replay/nmea_writer.h"
#include "platform/device/power_notifications.h"
#include "route_walk.h"
#include "routing_map.h"

namespace mv::tool {
namespace {

// Metres of a degree of latitude.
constexpr f64 kMetresPerDegree = 111120.0;
// Metres along a drive that an option can name, farther than any route.
constexpr f64 kLongestDrive = 1e7;
// Seconds at the finish after arriving.
constexpr u32 kSecondsAtFinish = 3;

// A span of seconds "S:N": from second S on, N seconds.
struct SecondSpan {
    u32 first = 0;
    u32 count = 0;
    bool Covers(u32 second) const { return second >= first && second - first < count; }
};

SecondSpan ParseSecondSpan(std::string_view text, std::string_view what) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) throw UsageError{std::string(what) + " takes S:N"};
    return {ParseNumber<u32>(text.substr(0, colon), what, 0, 86400),
            ParseNumber<u32>(text.substr(colon + 1), what, 0, 86400)};
}

// One second of the drive on the routing chart.
struct DriveSecond {
    DoublePoint at;
    f64 course = 0.0;
    f64 speedKmh = 0.0;
};

}  // namespace

int RunNmeaGen(Arguments& args) {
    RouteRequest request;
    f64 speedKmh = 50.0;
    std::optional<f64> leaveAt;
    std::optional<SecondSpan> silence, noFix;
    std::optional<f64> stopAt;
    u32 stopSeconds = 0;
    f64 noise = 0.0;
    u64 seed = 1;
    const OptionTable own{
        Valued("--speed", "KMH", "the speed the route is driven at (50)",
               [&speedKmh](std::string_view value) {
                   speedKmh = ParseNumber(value, "--speed", 1.0, 500.0);
               }),
        Valued("--leave-at", "M", "leaves the route M metres after the start",
               [&leaveAt](std::string_view value) {
                   leaveAt = ParseNumber(value, "--leave-at", 0.0, kLongestDrive);
               }),
        Valued(
            "--silence", "S:N", "the receiver says nothing for N seconds from second S",
            [&silence](std::string_view value) { silence = ParseSecondSpan(value, "--silence"); }),
        Valued("--no-fix", "S:N", "the receiver has no fix for N seconds from second S",
               [&noFix](std::string_view value) { noFix = ParseSecondSpan(value, "--no-fix"); }),
        Valued("--stop", "M:S", "stops for S seconds M metres after the start",
               [&](std::string_view value) {
                   const std::size_t colon = value.find(':');
                   if (colon == std::string_view::npos) throw UsageError{"--stop takes M:S"};
                   stopAt = ParseNumber(value.substr(0, colon), "--stop", 0.0, kLongestDrive);
                   stopSeconds = ParseNumber<u32>(value.substr(colon + 1), "--stop", 0, 86400);
               }),
        Valued("--noise", "M", "moves each fix up to M metres at random",
               [&noise](std::string_view value) {
                   noise = ParseNumber(value, "--noise", 0.0, 1000.0);
               }),
        Valued("--seed", "N", "the seed of the noise (1)",
               [&seed](std::string_view value) {
                   seed = ParseNumber<u32>(value, "--seed", 0, 4294967295u);
               }),
    };
    ReadOptions(args, Joined({RouteOptions(request), own}),
                [&request](std::string_view word) { TakeRouteArchive(word, request); });
    RequireRoute(request, "nmeagen");

    platform::PowerNotifications power;
    ToolContext context(power);
    const std::optional<RoutingMap> map = OpenRoutingMap(context, request.path, request.mode);
    if (!map) return 1;
    jCtxChart* chart = map->chart;
    jPresInform* presentation = map->presentation;
    if (!context.CalculateRoute(*chart, *request.from, *request.to, kNoHeading)) {
        std::fprintf(stderr, "mvtool: no route\n");
        return 1;
    }
    const jRouter& router = *context.GetChartRouter(*chart);
    const f64 metresPerUnit = router.MetresPerUnit();
    std::vector<DoublePoint> driven = RouteFromStart(*presentation);
    if (leaveAt) {
        std::optional<std::vector<DoublePoint>> left =
            LeaveRoute(router, RouteTypeOf(context), driven, *leaveAt / metresPerUnit);
        if (!left) {
            std::fprintf(stderr, "mvtool: no road leaves the route %.0f m on\n", *leaveAt);
            return 1;
        }
        // Back to the finish from where the road left on leads.
        const DoublePoint end = left->back();
        const DoublePoint before = (*left)[left->size() - 2];
        GeoPoint start;
        chart->Geo()->Inverse(end.x, end.y, start);
        if (!context.CalculateRoute(*chart, start, *request.to, SegmentHeading(before, end))) {
            std::fprintf(stderr, "mvtool: no route back from the road left on\n");
            return 1;
        }
        driven = std::move(*left);
        for (const DoublePoint point : RouteFromStart(*presentation)) {
            if (point != driven.back()) driven.push_back(point);
        }
    }

    std::vector<DriveSecond> seconds;
    bool stopped = !stopAt;
    WalkPolyline(driven, speedKmh / 3.6 / metresPerUnit, [&](const WalkPosition& place) {
        seconds.push_back({place.at, place.course, speedKmh});
        if (!stopped && place.along * metresPerUnit >= *stopAt) {
            stopped = true;
            seconds.insert(seconds.end(), stopSeconds, DriveSecond{place.at, place.course, 0.0});
        }
    });
    if (seconds.empty()) return 1;
    seconds.insert(seconds.end(), kSecondsAtFinish,
                   DriveSecond{driven.back(), seconds.back().course, 0.0});

    NormalNoise normal(seed);
    for (u32 second = 0; second < seconds.size(); ++second) {
        const DriveSecond& drive = seconds[second];
        GeoPoint at;
        chart->Geo()->Inverse(drive.at.x, drive.at.y, at);
        GeneratedFix fix{second,
                         !(noFix && noFix->Covers(second)),
                         at.latitude / kRadiansPerDegree,
                         at.longitude / kRadiansPerDegree,
                         drive.speedKmh,
                         drive.course};
        if (noise > 0.0) {
            const f64 north = noise * normal.Next(), east = noise * normal.Next();
            fix.latitude += north / kMetresPerDegree;
            fix.longitude += east / (kMetresPerDegree * std::cos(at.latitude));
        }
        if (silence && silence->Covers(second)) continue;
        std::fputs(FormatGeneratedFix(fix).c_str(), stdout);
    }
    return 0;
}

}  // namespace mv::tool
