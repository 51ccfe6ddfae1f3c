// mvtool match: one fix predicted and matched to its road edge as the position processing does,
// without a route or along one, with the road candidates around it.
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "commands.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/navigation/fix_distance.h"
#include "core/map/context/ctx_chart.h"
#include "core/route/match_candidates.h"
#include "core/route/nearest_lines.h"
#include "core/route/route_records.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "routing_map.h"

namespace mv::tool {
namespace {

// How far ahead of the fix the position is matched, as the position processing predicts it.
constexpr u32 kPredictionMilliseconds = 1500;

std::string Degrees(f64 value) {
    if (value == kNoHeading) return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.7f", value);
    return text;
}

std::string Street(const jRouter& router, u32 line) {
    const std::u16string_view name = router.StreetOfLine(line);
    return name.empty() ? "-" : platform::Utf16ToUtf8(name);
}

struct MatchRequest {
    std::string path;
    GeoPoint fix;
    f64 course = kNoHeading;
    f64 speed = 0.0;  // m/s
    std::optional<RouteEnds> route;
    i32 toleranceLevel = 1;
    i32 mode = 0;
};

MatchRequest ParseMatch(Arguments& args) {
    MatchRequest request;
    i32 positional = 0;
    const OptionTable options{
        Valued("--route", "FROM_LAT,FROM_LON:TO_LAT,TO_LON",
               "matches against a route between the two points",
               [&request](std::string_view value) {
                   request.route = ParseRouteEnds(value, "--route");
               }),
        Valued("--tolerance-level", "N", "the tolerance level of the matching, 0 to 6",
               [&request](std::string_view value) {
                   request.toleranceLevel = ParseNumber(value, "--tolerance-level", 0, 6);
               }),
        RouteTypeOption(request.mode),
    };
    ReadOptions(args, options, [&](std::string_view word) {
        if (positional == 4) {
            ThrowUnexpected(word);
        } else if (positional == 0) {
            request.path = word;
            ++positional;
        } else if (positional == 1) {
            request.fix = ParseRouteEnd(word, "LAT,LON");
            ++positional;
        } else if (positional == 2) {
            if (word != "none") {
                request.course = ParseNumber(word, "HEADING_DEG", -360.0, 360.0);
            }
            ++positional;
        } else {
            request.speed = ParseNumber(word, "SPEED_KMH", 0.0, 1000.0) / 3.6;
            ++positional;
        }
    });
    if (positional < 4) throw UsageError{"match needs ARCHIVE LAT,LON HEADING_DEG SPEED_KMH"};
    return request;
}

void PrintCandidates(const jCtxChart& chart, const jRouter& router, GeoPoint predicted,
                     f64 latitude, f64 course, f64 distance) {
    DoublePoint plane;
    chart.Geo()->Forward(predicted.latitude, predicted.longitude, plane);
    std::array<u32, kMaxRoadCandidates> lines{};
    std::array<DoublePoint, kMaxRoadCandidates> points{};
    std::array<i32, kMaxRoadCandidates> offsets{};
    std::array<f64, kMaxRoadCandidates> headings{};
    const i32 count = CollectMatchCandidates(chart, plane.x, plane.y, kMaxRoadCandidates, lines,
                                             points, offsets, headings, distance);
    const f64 metresPerUnit = router.MetresPerUnit();
    for (i32 i = 0; i < count; ++i) {
        GeoPoint at;
        chart.Geo()->Inverse(points[i].x, points[i].y, at);
        const bool reroute =
            course != kNoHeading &&
            ReroutingHeadingFits(course, headings[i], router.DirectionCode(lines[i]));
        std::printf("candidate\t%u\t%.7f\t%.7f\t%.1f\t%.1f\t%.7f\t%s\n", lines[i],
                    at.latitude / kRadiansPerDegree, at.longitude / kRadiansPerDegree,
                    FixDistanceMetres(predicted, at, latitude), offsets[i] * metresPerUnit,
                    headings[i], reroute ? "yes" : "no");
    }
}

}  // namespace

int RunMatch(Arguments& args) {
    const MatchRequest request = ParseMatch(args);
    platform::PowerNotifications power;
    ToolContext context(power);
    jCtxChart* chart = LoadRoutingMap(context, request.path);
    if (chart == nullptr) return 1;
    jRouter& router = *context.GetChartRouter(*chart);
    SetRouteMode(context, request.mode);
    context.SetToleranceLevel(request.toleranceLevel);

    GeoPoint predicted;
    {
        // The fix is processed as the GPS thread processes it.
        const ScopedLock lock(context.PositionLock());
        if (!lock.held()) return 1;
        NavPosition& position = context.navigation.position;
        position.fix = request.fix;
        position.course = request.course;
        position.speed = request.speed;
        context.PredictPosition(request.fix.latitude, request.fix.longitude,
                                kPredictionMilliseconds, position.predicted.latitude,
                                position.predicted.longitude);
        predicted = position.predicted;
    }
    const f64 course = context.TrustedCourse();
    const f64 latitude = request.fix.latitude;
    std::printf("fix\t%.7f\t%.7f\t%s\n", predicted.latitude / kRadiansPerDegree,
                predicted.longitude / kRadiansPerDegree, Degrees(course).c_str());

    const f64 metresPerUnit = router.MetresPerUnit();
    if (!request.route) {
        EdgeChoice choice;
        if (context.ChooseRoadEdge(chart, &choice) == 0) {
            std::printf("edge\tnone\n");
        } else {
            const GeoPoint at = context.ProcessedPosition().value_or(NavPosition{}).displayed;
            const char* travel = choice.travel > 0   ? "along"
                                 : choice.travel < 0 ? "against"
                                                     : "any";
            std::printf("edge\t%u\t%s\t%.7f\t%.7f\t%.1f\t%.1f\t%s\n", choice.line, travel,
                        at.latitude / kRadiansPerDegree, at.longitude / kRadiansPerDegree,
                        FixDistanceMetres(predicted, at, latitude), choice.offset * metresPerUnit,
                        Street(router, choice.line).c_str());
        }
    } else {
        if (!context.CalculateRoute(*chart, request.route->from, request.route->to, kNoHeading)) {
            std::printf("route\tnone\n");
            return 1;
        }
        // The search distance of the position processing: half the way to the prediction and
        // the tolerance.
        const f64 searchMetres =
            FixDistanceMetres(request.fix, predicted, latitude) / 2 + context.tolerance;
        DoublePoint plane;
        chart->Geo()->Forward(predicted.latitude, predicted.longitude, plane);
        router.UpdateGuidance(*chart, plane.x, plane.y, course,
                              MetresInCellUnits(*chart, predicted, searchMetres));
        const RouteView view(router);
        const i32 step = view.CurrentStep();
        if (step < 0 || step >= static_cast<i32>(view.Steps().size())) {
            std::printf("route\toff\n");
        } else {
            const i32 line = view.Steps()[step].line;
            const u32 unsignedLine = static_cast<u32>(std::abs(line));
            GeoPoint at;
            chart->Geo()->Inverse(view.ProjectedPoint().x, view.ProjectedPoint().y, at);
            std::printf("route\t%d\t%u\t%s\t%.7f\t%.7f\t%.1f\t%s\t%s\n", step, unsignedLine,
                        line > 0 ? "against" : "along", at.latitude / kRadiansPerDegree,
                        at.longitude / kRadiansPerDegree,
                        FixDistanceMetres(predicted, at, latitude),
                        Degrees(view.RouteHeading()).c_str(), Street(router, unsignedLine).c_str());
        }
    }
    PrintCandidates(*chart, router, predicted, latitude, course,
                    MetresInCellUnits(*chart, predicted, context.tolerance));
    return 0;
}

}  // namespace mv::tool
