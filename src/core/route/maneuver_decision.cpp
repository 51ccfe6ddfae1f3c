// The next manoeuvre from the junctions ahead, and the words that announce it.
#include "core/route/maneuver_decision.h"

#include <cstdlib>
#include <optional>

#include "core/map/geometry/plane_geometry.h"
#include "core/route/prompt_words.h"

namespace mv {
namespace {

// Look-ahead distances from the manoeuvre's junction, metres.
constexpr u32 kLookAhead = 201;
constexpr u32 kCloseFollow = 75;
constexpr u32 kSeparateFollow = 100;
// Roundabout carriageways closer than this belong to one crossing road.
constexpr u32 kCarriagewayGap = 50;

bool IsLeftSide(i16 kind) {
    return kind == kManeuverLeft || kind == kManeuverKeepLeft;
}
bool IsRightSide(i16 kind) {
    return kind == kManeuverRight || kind == kManeuverKeepRight;
}
i32 BranchCount(const Maneuver& record) {
    return record.OpenCount() + record.ClosedCount();
}
std::span<const i16> OpenBranches(const Maneuver& record) {
    return std::span<const i16>(record.openBranches).first(record.OpenCount());
}

// A keep manoeuvre on a road that goes on nearly straight (|a| below the threshold), from the
// open branches beside it; none when nothing calls for one.
std::optional<i16> KeepOnStraight(const Maneuver& record) {
    const i32 a = record.routeAngle;
    std::optional<i32> softer, near, opposite;
    const auto open = OpenBranches(record);
    for (auto b = open.rbegin(); b != open.rend(); ++b) {
        const i32 branch = *b;
        if (std::abs(branch) <= std::abs(a)) {
            if (!softer || std::abs(branch) < std::abs(*softer)) softer = branch;
            continue;
        }
        const f64 difference = std::abs(WrapAngles(branch, a, 180.0));
        if (difference < 10.0) near = branch;
        if ((branch < 0) != (a < 0) && difference >= 10.0 &&
            std::abs((a + branch) / 2) < std::abs(a) / 2) {
            opposite = branch;
        }
    }
    if (softer) return a < *softer ? kManeuverKeepLeft : kManeuverKeepRight;
    if (near) return *near > a ? kManeuverKeepLeft : kManeuverKeepRight;
    if (opposite) return *opposite > a ? kManeuverKeepLeft : kManeuverKeepRight;
    return std::nullopt;
}

// The exit taken from a roundabout entered at record `j`: 1..9 or more; 0 when the list ends
// on the roundabout.
i16 CountExits(std::span<const Maneuver> records, std::size_t j) {
    i16 exits = 0;
    std::size_t i = j + 1;
    for (; i < records.size() && records[i].RoadKind() == kRoadRoundabout; ++i) {
        const Maneuver& record = records[i];
        if (record.OpenCount() == 0) continue;
        const Maneuver& before = records[i - 1];
        // The two carriageways of one crossing road count once.
        const bool sameRoad = before.continuation < kCarriagewayGap && before.OpenCount() == 1 &&
                              record.OpenCount() == 1 &&
                              before.openBranches[0] > before.routeAngle &&
                              record.openBranches[0] < record.routeAngle &&
                              std::abs(before.openBranches[0] - record.openBranches[0]) > 160;
        if (!sameRoad) ++exits;
    }
    return i >= records.size() ? 0 : exits;
}

// The kind at junction j, by the first rule that fires; none when the junction gives none.
std::optional<i16> KindAt(std::span<const Maneuver> records, std::size_t j, i32 threshold,
                          GuidanceState& guidance) {
    const Maneuver& record = records[j];
    const i32 a = record.routeAngle;
    if (record.IsFinishMarker()) return kManeuverFinish;
    const i32 k0 = records[0].RoadKind();
    const bool hasNext = j + 1 < records.size();
    const i32 kn = hasNext ? records[j + 1].RoadKind() : 0;
    if (hasNext) {
        if (record.RoadKind() == kRoadUturnLane && kn != kRoadUturnLane) return std::nullopt;
        if ((k0 != kRoadAlwaysAnnounced && kn == kRoadAlwaysAnnounced) ||
            (k0 == kRoadSidePassage && kn != kRoadSidePassage)) {
            const i32 c = record.OpenCount() == 1 ? record.openBranches[0] : 0;
            return a < c ? kManeuverLeft : kManeuverRight;
        }
        if (k0 != kRoadUturnLane && kn == kRoadUturnLane) return kManeuverUturn;
        if (k0 != kRoadSidePassage && kn == kRoadSidePassage) {
            guidance.exitNumber = kSidePassage;
            return a < 0 ? kManeuverLeft : kManeuverRight;
        }
        if (k0 != kRoadRoundabout && kn == kRoadRoundabout) {
            guidance.exitNumber = CountExits(records, j);
            return kManeuverCircle;
        }
    }
    if (std::abs(a) < threshold) {
        if (const auto keep = KeepOnStraight(record)) return keep;
        if (k0 == kRoadRoundabout && hasNext && kn != kRoadRoundabout) return kManeuverExit;
        return std::nullopt;
    }
    if (BranchCount(record) == 0) return a < 0 ? kManeuverKeepLeft : kManeuverKeepRight;
    return a < 0 ? kManeuverLeft : kManeuverRight;
}

// A Left or Right onto a road that leaves more gently than a sharper open branch beside it
// becomes a keep.
void Refine(const Maneuver& record, i32 threshold, GuidanceState& guidance) {
    const i32 a = record.routeAngle;
    if (std::abs(a) >= threshold + 90) return;
    for (const i16 b : OpenBranches(record)) {
        if (std::abs(b) >= 180 - threshold) continue;
        if (guidance.nextKind == kManeuverLeft && b < a) guidance.nextKind = kManeuverKeepLeft;
        if (guidance.nextKind == kManeuverRight && b > a) guidance.nextKind = kManeuverKeepRight;
    }
}

// What follows the manoeuvre at record r closely: a turn that joins it, or the kind after.
void LookAhead(std::span<const Maneuver> records, std::size_t r, i32 threshold,
               GuidanceState& guidance) {
    i16& kind = guidance.nextKind;
    i16& after = guidance.kindAfter;
    const i32 a = records[r].routeAngle;
    u32 distance = 0;
    for (std::size_t i = r + 1; i < records.size(); ++i) {
        distance += records[i - 1].continuation;
        if (distance >= kLookAhead) return;
        const i32 ai = records[i].routeAngle;
        if (std::abs(ai) >= threshold) {
            const bool close = distance < kCloseFollow;
            if (i == r + 1 && ai < 0) {
                if (close && IsLeftSide(kind)) {
                    kind = threshold - 180 < a + ai ? kManeuverLeft : kManeuverUturn;
                    return;
                }
                after = kManeuverLeft;
            } else if (i == r + 1) {
                if (close && IsRightSide(kind)) {
                    kind = kManeuverRight;
                    return;
                }
                after = kManeuverRight;
            } else {
                after = ai < 0 ? kManeuverKeepLeft : kManeuverKeepRight;
            }
            if (distance > kSeparateFollow && ((IsLeftSide(after) && IsLeftSide(kind)) ||
                                               (IsRightSide(after) && IsRightSide(kind)))) {
                after = kManeuverNone;
            }
            return;
        }
        bool gentler = false;
        for (const i16 b : OpenBranches(records[i]))
            gentler = gentler || std::abs(b) <= std::abs(ai);
        if (gentler) {
            const bool close = distance < kCloseFollow;
            if (ai < 0 && !(close && IsLeftSide(kind))) after = kManeuverKeepLeft;
            if (ai >= 0 && !(close && IsRightSide(kind))) after = kManeuverKeepRight;
            return;
        }
    }
}

}  // namespace

bool DecideManeuver(std::span<const Maneuver> records, i32 currentStep, i32 threshold,
                    GuidanceState& guidance) {
    guidance.nextKind = kManeuverNone;
    guidance.kindAfter = kManeuverNone;
    guidance.exitNumber = 0;
    guidance.maneuverStep = -1;
    guidance.promptsGiven = 0;
    for (std::size_t j = 0; j < records.size(); ++j) {
        const auto kind = KindAt(records, j, threshold, guidance);
        if (!kind) continue;
        guidance.nextKind = *kind;
        guidance.maneuverStep = currentStep - static_cast<i32>(j);
        const Maneuver& record = records[j];
        Refine(record, threshold, guidance);
        if (guidance.nextKind >= kManeuverLeft && guidance.nextKind <= kManeuverKeepRight) {
            LookAhead(records, j, threshold, guidance);
        }
        const i32 a = record.routeAngle;
        if ((guidance.nextKind == kManeuverRight && a == 180) ||
            (IsLeftSide(guidance.nextKind) && a <= threshold - 180)) {
            guidance.nextKind = kManeuverUturn;
        }
        return true;
    }
    if (records.size() < static_cast<std::size_t>(kMaxJunctionRecords)) {
        guidance.nextKind = kManeuverFinish;
    }
    return false;
}

i32 CountSideTurnings(std::span<const Maneuver> records, const GuidanceState& guidance,
                      i32 threshold) {
    const i16 kind = guidance.nextKind;
    if (kind != kManeuverLeft && kind != kManeuverRight) return 0;
    const i32 before = guidance.currentStep - guidance.maneuverStep;
    if (before <= 0 || before > static_cast<i32>(records.size())) return 0;
    i32 count = 0;
    for (i32 i = before - 1; i >= 0; --i) {
        const Maneuver& record = records[i];
        bool side = false;
        for (const i16 b : OpenBranches(record)) {
            side = side || (kind == kManeuverRight ? b > record.routeAngle
                                                   : b < record.routeAngle && b > threshold - 180);
        }
        if (side) ++count;
    }
    return count > 8 ? 0 : count;
}

namespace {

// The manoeuvre's words after any distance or count: the kind, the exit, then what follows.
void AddManeuverWords(const GuidanceState& guidance, PromptWords& prompt) {
    prompt.Add(ManeuverWord(guidance.nextKind));
    if (guidance.exitNumber >= 1 && guidance.exitNumber <= 9) {
        prompt.Add(CountWord(guidance.exitNumber));
        prompt.Add("Exit");
    } else if (guidance.exitNumber == kSidePassage) {
        prompt.Add("SidePass");
    }
    if (guidance.kindAfter != kManeuverNone) {
        prompt.Add("then");
        prompt.Add(ManeuverWord(guidance.kindAfter));
    }
}

}  // namespace

PromptWords DuePrompt(GuidanceState& guidance, i64 d, i32 speed, i32 sideTurnings) {
    PromptWords prompt;
    if (guidance.promptsGiven < 3 && d < 50) {
        if (sideTurnings != 0) prompt.Add(CountWord(sideTurnings + 1));
        AddManeuverWords(guidance, prompt);
        guidance.promptsGiven = 3;
    } else if (guidance.promptsGiven < 2 && d > 150 && d <= 550) {
        prompt.Add(d <= 250 ? "in0200" : d <= 350 ? "in0300" : d <= 450 ? "in0400" : "in0500");
        AddManeuverWords(guidance, prompt);
        guidance.promptsGiven = 2;
    } else if (guidance.promptsGiven == 0 && speed > 24 && d > 900 && d <= 1100) {
        prompt.Add("in1000");
        prompt.Add(ManeuverWord(guidance.nextKind));
        guidance.promptsGiven = 1;
    }
    return prompt;
}

}  // namespace mv
