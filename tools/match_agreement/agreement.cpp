#include "match_agreement/agreement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "match_agreement/local_plane.h"
#include "platform/text/text_lines.h"

namespace mv::agreement {
namespace {

// What the printed digits of a candidate (7 decimals of a degree) leave open, with some room.
constexpr f64 kPrinted = 0.02;

std::vector<std::string_view> Fields(std::string_view row) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t tab = row.find('\t');
        fields.push_back(row.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        row = row.substr(tab + 1);
    }
}

template <typename Number>
bool Parse(std::string_view text, Number& value) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size();
}

// The nearest place of a line to a point: its distance, the point, and the segment it lies on
// (its first point's index) with that segment's length.
struct Nearest {
    f64 distance = std::numeric_limits<f64>::infinity();
    Metres point;
    std::size_t segment = 0;
    f64 length = 0.0;
};

Nearest NearestOnSegment(const std::vector<Metres>& points, std::size_t k, const Metres& to) {
    const Metres& a = points[k];
    const Metres& b = points[k + 1];
    const f64 dx = b.x - a.x, dy = b.y - a.y;
    const f64 squared = dx * dx + dy * dy;
    const f64 t = squared == 0.0
                      ? 0.0
                      : std::clamp(((to.x - a.x) * dx + (to.y - a.y) * dy) / squared, 0.0, 1.0);
    const Metres at{a.x + t * dx, a.y + t * dy};
    return {Distance(at, to), at, k, std::sqrt(squared)};
}

Nearest NearestOnLine(const std::vector<Metres>& points, const Metres& to) {
    Nearest nearest;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        if (const Nearest here = NearestOnSegment(points, k, to); here.distance < nearest.distance)
            nearest = here;
    }
    return nearest;
}

// Whether `point`, `apart` from the line's nearest place `truth` to the fix (at the origin), is
// as right: on the line, as near to the fix as `truth`, and the nearest place of its own segment
// within what moving the segment's ends by `grid` can do to it (the segment turns by up to
// 2 grid / length, which moves the place by that times the distance).
bool TiesAnotherPlace(const std::vector<Metres>& points, const Metres& point, const Nearest& truth,
                      const AgreementRules& rules) {
    const Metres fix{};
    const f64 grid = rules.gridMetres + kPrinted;
    const Nearest on = NearestOnLine(points, point);
    if (on.distance > grid || std::abs(Distance(point, fix) - truth.distance) > grid) return false;
    const Nearest own = NearestOnSegment(points, on.segment, fix);
    const f64 turn = own.length > 0.0 ? 2 * rules.gridMetres / own.length * own.distance : 0.0;
    return Distance(point, own.point) <= std::max(rules.pointMetres, grid + turn);
}

std::string Metres1(f64 value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f m", value);
    return text;
}

}  // namespace

std::optional<std::vector<MatchRun>> ParseMatchRuns(std::string_view text, std::string& error) {
    std::vector<MatchRun> runs;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::string_view row = platform::TakeLine(text);
        const std::vector<std::string_view> fields = Fields(row);
        Position at;
        if (fields[0] == "fix") {
            if (fields.size() != 4 || !Parse(fields[1], at.lat) || !Parse(fields[2], at.lon)) {
                error = "row " + std::to_string(number) + ": a fix row does not parse";
                return std::nullopt;
            }
            runs.push_back({at, {}});
        } else if (fields[0] == "candidate") {
            u32 line = 0;
            if (runs.empty() || fields.size() != 8 || !Parse(fields[1], line) ||
                !Parse(fields[2], at.lat) || !Parse(fields[3], at.lon)) {
                error = "row " + std::to_string(number) + ": a candidate row does not parse";
                return std::nullopt;
            }
            runs.back().candidates.push_back({line, at});
        }
    }
    return runs;
}

void CompareRun(u32 index, const MatchRun& run, std::span<const RoadGeometry> roads,
                const AgreementRules& rules, Agreement& agreement) {
    ++agreement.runs;
    const LocalPlane plane(run.fix);
    const Metres fix{};
    const f64 slack = rules.pointMetres;
    const auto fault = [&](u32 line, const std::string& what) {
        agreement.faults.push_back("run " + std::to_string(index) + " line " +
                                   std::to_string(line) + ": " + what);
    };
    std::unordered_map<u32, std::vector<Metres>> lines;
    std::unordered_map<u32, Nearest> nearest;
    for (const RoadGeometry& road : roads) {
        std::vector<Metres>& points = lines[road.line];
        for (const Position& at : road.points)
            points.push_back(plane.ToPlane(at));
        nearest[road.line] = NearestOnLine(points, fix);
    }

    std::unordered_map<u32, u32> kept;
    f64 previous = 0.0;
    for (const EngineCandidate& candidate : run.candidates) {
        ++agreement.candidates;
        const auto found = nearest.find(candidate.line);
        if (found == nearest.end()) {
            fault(candidate.line, "no such road line");
            continue;
        }
        if (kept.contains(candidate.line)) fault(candidate.line, "listed twice");
        kept[candidate.line] = 1;
        const Nearest& truth = found->second;
        const Metres point = plane.ToPlane(candidate.at);
        const f64 apart = Distance(point, truth.point);
        if (apart <= slack) {
            ++agreement.samePoint;
            agreement.worstPoint = std::max(agreement.worstPoint, apart);
        } else if (TiesAnotherPlace(lines[candidate.line], point, truth, rules)) {
            ++agreement.tiedPlaces;
            agreement.worstTie = std::max(agreement.worstTie, apart);
        } else {
            fault(candidate.line, "its point lies " + Metres1(apart) + " from the nearest");
        }
        if (truth.distance > rules.toleranceMetres + slack) {
            fault(candidate.line, "lies " + Metres1(truth.distance) + " away");
        } else if (truth.distance > rules.toleranceMetres - slack) {
            ++agreement.borderLines;
        }
        if (&candidate != &run.candidates.front()) {
            if (previous > truth.distance + slack) {
                fault(candidate.line,
                      "comes after a line " + Metres1(previous - truth.distance) + " farther");
            } else if (previous >= truth.distance) {
                ++agreement.tiedOrder;
            }
        }
        previous = truth.distance;
    }

    const bool full = run.candidates.size() >= rules.maxCandidates;
    for (const RoadGeometry& road : roads) {
        const f64 distance = nearest[road.line].distance;
        if (kept.contains(road.line) || distance > rules.toleranceMetres) continue;
        if (full && distance >= previous - slack) continue;
        if (distance > rules.toleranceMetres - slack) {
            ++agreement.borderLines;
        } else {
            fault(road.line, "missing at " + Metres1(distance));
        }
    }
}

}  // namespace mv::agreement
