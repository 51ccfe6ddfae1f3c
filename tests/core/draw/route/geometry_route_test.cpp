// Routes that ignore speed on the sample map, measured against shortest paths worked out here
// from nothing but the road lines' points and one-way codes: none of the router's edges, costs
// or attachment, and its own placing of the ends on the lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "core/draw/portrayal/pres_inform.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/support/owned_block.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/routing_context.h"

namespace mv {
namespace {

constexpr f64 kUnreached = std::numeric_limits<f64>::infinity();

struct Point {
    f64 x, y;
};

f64 Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A point on a road line: the line and the distance along it from its first point.
struct OnLine {
    std::size_t road = 0;
    f64 along = 0.0;
};

// The road network as a plain graph: a vertex at every end of a road line, an arc along each
// line in each direction its one-way code lets it be driven.
class GeometryNetwork {
public:
    GeometryNetwork(const jChart& chart, const jRouter& router) {
        std::map<std::pair<i32, i32>, std::size_t> vertexAt;
        const auto vertex = [&](IntPoint p) {
            return vertexAt.try_emplace({p.x, p.y}, vertexAt.size()).first->second;
        };
        for (u32 line = 1; line < router.LineCount(); ++line) {
            const u8 code = router.DirectionCode(line);
            if (code == kNotRoad) continue;
            const ChartLine record = chart.GetLine(line);
            Road road{line, code, {}, 0.0, 0, 0};
            for (u32 k = 0; k < GetLinePointCount(record); ++k) {
                const IntPoint p = GetLinePoint(record, k);
                road.points.push_back({f64(p.x), f64(p.y)});
                if (k > 0) road.length += Distance(road.points[k - 1], road.points[k]);
            }
            if (road.points.size() < 2) continue;
            road.first = vertex(GetLinePoint(record, 0));
            road.last = vertex(GetLinePoint(record, GetLinePointCount(record) - 1));
            roads_.push_back(std::move(road));
        }
        arcs_.resize(vertexAt.size());
    }

    std::size_t RoadCount() const { return roads_.size(); }
    u32 LineOf(std::size_t road) const { return roads_[road].line; }

    // The point `share` of the way along a road.
    Point PointOn(std::size_t road, f64 share) const {
        const Road& r = roads_[road];
        f64 left = share * r.length;
        for (std::size_t k = 1; k < r.points.size(); ++k) {
            const f64 segment = Distance(r.points[k - 1], r.points[k]);
            if (left <= segment && segment > 0.0) {
                const f64 t = left / segment;
                return {r.points[k - 1].x + t * (r.points[k].x - r.points[k - 1].x),
                        r.points[k - 1].y + t * (r.points[k].y - r.points[k - 1].y)};
            }
            left -= segment;
        }
        return r.points.back();
    }

    // The nearest point of any road to `p`.
    OnLine Place(Point p) const {
        OnLine best;
        f64 bestDistance = kUnreached;
        for (std::size_t i = 0; i < roads_.size(); ++i) {
            f64 walked = 0.0;
            const std::vector<Point>& points = roads_[i].points;
            for (std::size_t k = 1; k < points.size(); ++k) {
                const Point a = points[k - 1], b = points[k];
                const f64 segment = Distance(a, b);
                f64 t = 0.0;
                if (segment > 0.0) {
                    t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) /
                        (segment * segment);
                    t = std::clamp(t, 0.0, 1.0);
                }
                const f64 d = Distance(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
                if (d < bestDistance) {
                    bestDistance = d;
                    best = {i, walked + t * segment};
                }
                walked += segment;
            }
        }
        return best;
    }

    // The length of the shortest way from `from` to `to`, one-way codes kept unless ignored.
    f64 ShortestWay(OnLine from, OnLine to, bool ignoreOneWay) const {
        const auto alongAllowed = [&](const Road& r) {
            return ignoreOneWay || r.code == kAlongOnly || r.code == kBothWays;
        };
        const auto againstAllowed = [&](const Road& r) {
            return ignoreOneWay || r.code == kAgainstOnly || r.code == kBothWays;
        };
        std::vector<f64> best(arcs_.size(), kUnreached);
        using Entry = std::pair<f64, std::size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const auto reach = [&](std::size_t v, f64 cost) {
            if (cost < best[v]) {
                best[v] = cost;
                open.push({cost, v});
            }
        };
        const Road& start = roads_[from.road];
        if (againstAllowed(start)) reach(start.first, from.along);
        if (alongAllowed(start)) reach(start.last, start.length - from.along);
        while (!open.empty()) {
            const auto [cost, v] = open.top();
            open.pop();
            if (cost != best[v]) continue;
            for (const std::size_t road : Arcs(v)) {
                const Road& r = roads_[road];
                if (r.first == v && alongAllowed(r)) reach(r.last, cost + r.length);
                if (r.last == v && againstAllowed(r)) reach(r.first, cost + r.length);
            }
        }
        const Road& finish = roads_[to.road];
        f64 way = kUnreached;
        if (alongAllowed(finish)) way = std::min(way, best[finish.first] + to.along);
        if (againstAllowed(finish)) {
            way = std::min(way, best[finish.last] + finish.length - to.along);
        }
        if (from.road == to.road) {
            if (to.along >= from.along ? alongAllowed(start) : againstAllowed(start)) {
                way = std::min(way, std::abs(to.along - from.along));
            }
        }
        return way;
    }

private:
    struct Road {
        u32 line;
        u8 code;
        std::vector<Point> points;
        f64 length;
        std::size_t first, last;
    };

    const std::vector<std::size_t>& Arcs(std::size_t v) const {
        if (arcs_[v].empty()) {
            for (std::size_t i = 0; i < roads_.size(); ++i) {
                if (roads_[i].first == v || roads_[i].last == v) arcs_[v].push_back(i);
            }
        }
        return arcs_[v];
    }

    std::vector<Road> roads_;
    mutable std::vector<std::vector<std::size_t>> arcs_;
};

// The route's polyline length as the drawing measures it, cell units.
f64 RouteLength(jCtxChart& chart) {
    auto* presentation = dynamic_cast<jPresInform*>(chart.presentation.get());
    if (presentation == nullptr) return 0.0;
    i32 count = 0;
    const OwnedBlock<IntPoint> points = presentation->GetRoutePolyline(count);
    f64 length = 0.0;
    for (i32 i = 1; i < count; ++i) {
        length += Distance({f64(points[i - 1].x), f64(points[i - 1].y)},
                           {f64(points[i].x), f64(points[i].y)});
    }
    return length;
}

TEST(GeometryRoutes, RoutesThatIgnoreSpeedAreTheShortestWaysAlongTheRoads) {
    platform::PowerNotifications power;
    test::RoutingContext context{power};
    const auto map = platform::ProgramFolder() / "liechtenstein.qmf";
    ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
    jCtxChart* chart = context.LoadRoutingChart();
    ASSERT_NE(chart, nullptr);
    jRouter* router = context.GetChartRouter(*chart);
    ASSERT_NE(router, nullptr);
    const GeometryNetwork network(*chart, *router);
    ASSERT_GT(network.RoadCount(), 1000u);

    std::mt19937 random(20260417);
    std::uniform_real_distribution<f64> share(0.0, 1.0);
    const auto somewhere = [&] {
        const std::size_t road = random() % network.RoadCount();
        const Point p = network.PointOn(road, share(random));
        GeoPoint geo;
        EXPECT_TRUE(chart->Geo()->Inverse(p.x, p.y, geo));
        return geo;
    };
    const auto plane = [&](GeoPoint geo) {
        DoublePoint p;
        chart->Geo()->Forward(geo.latitude, geo.longitude, p);
        return Point{p.x, p.y};
    };
    // Both ends' places along their lines are whole length units.
    constexpr f64 kEndsRounding = 2.0;
    for (const i32 mode : {1, 7}) {
        const RouteType type = RouteType::FromMode(mode);
        context.routeOption1 = type.ignoreSpeed;
        context.routeOption2 = type.ignoreNoTurn;
        context.routeOption3 = type.ignoreOneWay;
        for (i32 pair = 0; pair < 150; ++pair) {
            const GeoPoint from = somewhere(), to = somewhere();
            const f64 expected = network.ShortestWay(network.Place(plane(from)),
                                                     network.Place(plane(to)), type.ignoreOneWay);
            SCOPED_TRACE(testing::Message() << "mode " << mode << " pair " << pair << " from "
                                            << from.latitude / kRadiansPerDegree << ","
                                            << from.longitude / kRadiansPerDegree << " to "
                                            << to.latitude / kRadiansPerDegree << ","
                                            << to.longitude / kRadiansPerDegree);
            const bool found = context.CalculateRoute(*chart, from, to, kNoHeading);
            ASSERT_EQ(found, expected != kUnreached);
            if (!found) continue;
            EXPECT_NEAR(RouteLength(*chart), expected, expected * 0.005 + kEndsRounding);
        }
    }
}

}  // namespace
}  // namespace mv
