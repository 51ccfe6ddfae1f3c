#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match_agreement/road_geometry.h"

namespace mv::agreement {

// A candidate of `mvtool match`: its road line and nearest point.
struct EngineCandidate {
    u32 line = 0;
    Position at;
};

// One run of `mvtool match`: the predicted position it matched and its candidates in order.
struct MatchRun {
    Position fix;
    std::vector<EngineCandidate> candidates;
};

// The runs of concatenated `mvtool match` outputs, each beginning with its "fix" row. Nothing,
// and the reason in `error`, for a "fix" or "candidate" row that does not parse or a candidate
// before any fix.
std::optional<std::vector<MatchRun>> ParseMatchRuns(std::string_view text, std::string& error);

struct AgreementRules {
    f64 toleranceMetres = 50.0;  // the search distance of the candidates
    // How near two nearest points must lie, and by how much two distances must differ, to count
    // as different: less is within what the map's 0.1 m grid and the printed digits allow.
    f64 pointMetres = 0.2;
    // How far a point of the map's lines may lie from its node: half the diagonal of the 0.1 m
    // grid of the routing cell's points.
    f64 gridMetres = 0.0707;
    u32 maxCandidates = 32;
};

// What the comparison found over all runs.
struct Agreement {
    u32 runs = 0;
    u32 candidates = 0;
    u32 samePoint = 0;  // nearest points within the rules' distance
    // Elsewhere on the line, as near as its nearest point: the line comes as near twice, or the
    // nearest point of a short segment seen from afar, which the map's grid moves further.
    u32 tiedPlaces = 0;
    u32 tiedOrder = 0;     // neighbours in an order their distances tie on
    u32 borderLines = 0;   // lines at the tolerance that one side kept and the other not
    f64 worstPoint = 0.0;  // largest distance of a same point, metres
    f64 worstTie = 0.0;    // largest distance of a tied place from the nearest point, metres
    std::vector<std::string> faults;
};

// Compares run number `index` with the nearest points of every road line, measured in metres on
// the ellipsoid around the run's fix: the same lines within the tolerance (at most the rules'
// number, nearest first) in the same order, the points within the rules' distance. Where two
// candidates' distances tie within that distance either order is right, and a point farther from
// the nearest is right where its line comes as near there (see Agreement::tiedPlaces).
void CompareRun(u32 index, const MatchRun& run, std::span<const RoadGeometry> roads,
                const AgreementRules& rules, Agreement& agreement);

}  // namespace mv::agreement
