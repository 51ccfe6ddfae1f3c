// The junctions ahead of the vehicle: the angles of the route and of every other road that
// leaves each one, and the distance and time from each to the finish.
#include <algorithm>
#include <cstdlib>

#include "core/map/cells/chart.h"
#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/route/junction_roads.h"
#include "core/route/router.h"

namespace mv {
namespace {

constexpr u16 kAttributeRoadKind = 1697;

// The road kind of the object that owns `line`: the low 4 bits of attribute 1697, else 0.
i32 RoadKindOfLine(const jRouter& router, u32 line) {
    const jChart* chart = router.Chart();
    if (chart == nullptr || line >= router.LineCount()) return 0;
    const u32 feature = router.FeatureOf(line);
    if (feature == 0 || feature >= chart->FeatureCount()) return 0;
    const auto object = GetFeatureObject(chart->GetFeature(feature));
    if (!object) return 0;
    const auto kind = FindAttribute(*object, kAttributeRoadKind);
    return kind ? GetAttributeByte(*kind) & 0xf : 0;
}

}  // namespace

void Maneuver::AddOpenBranch(i16 angle) {
    const i32 count = OpenCount();
    if (count >= kMaxCountedBranches) return;
    openBranches[count] = angle;
    countsAndKind = static_cast<u16>((countsAndKind & ~0xf) | (count + 1));
}

void Maneuver::AddClosedBranch(i16 angle) {
    const i32 count = ClosedCount();
    if (count >= kMaxCountedBranches) return;
    closedBranches[count] = angle;
    countsAndKind = static_cast<u16>((countsAndKind & ~0xf0) | ((count + 1) << 4));
}

void jRouter::UpdateJunctions(const jContext& context, i32 previous) {
    const i32 current = guidance_.currentStep;
    i32& count = guidance_.junctionCount;
    if (previous < 0 || previous >= routeStepCount_) {
        count = 0;
    } else if (current == previous) {
        return;
    } else {
        if (count > 0 && junctions_[count - 1].step == 0) --count;  // the finish marker
        const i32 passed = previous - current;
        if (passed >= count) {
            // Nothing of the list is left to go on from.
            count = 0;
        } else {
            std::copy(junctions_.begin() + passed, junctions_.begin() + count, junctions_.begin());
            count -= passed;
        }
    }
    BuildJunctionRecords(RouteTypeOf(context));
    FillJunctionTimes(context);
}

void jRouter::BuildJunctionRecords(RouteType type) {
    i32& count = guidance_.junctionCount;
    const i32 firstNew = count;
    const f64 metresPerUnit = MetresPerUnit();
    const u32 closing = type.ClosingBits() | RoadEdge::kRouteMark;
    while (count < kMaxJunctionRecords) {
        const i32 s = count == 0 ? guidance_.currentStep : junctions_[count - 1].step - 1;
        if (s <= 0 || s >= routeStepCount_) break;
        const RouteStep arriving = routeSteps_[s];
        // The two steps of a route along one line meet at no junction.
        if (arriving.edge == 0) break;
        Maneuver record;
        record.step = static_cast<u16>(s);
        f64 continuation = StepLineLength(s - 1);
        if (s == 1) {
            continuation =
                routeSteps_[0].line > 0 ? continuation - finishPosition_ : finishPosition_;
        }
        record.continuation =
            static_cast<u32>(RoundToInt(std::max(continuation, 0.0) * metresPerUnit));
        ForEachJunctionRoad(*this, s, [&](const JunctionRoad& road) {
            if (road.line == routeSteps_[s - 1].line) {
                record.routeAngle = road.angle;
            } else if ((road.edge.CostWord() & closing) == 0 && road.edge.SpeedClass() != 0) {
                record.AddOpenBranch(road.angle);
            } else {
                record.AddClosedBranch(road.angle);
            }
        });
        junctions_[count++] = record;
    }
    if (count >= 1 && count < kMaxJunctionRecords) junctions_[count++] = Maneuver{};
    for (i32 j = firstNew; j < count; ++j) {
        const u32 line = static_cast<u32>(std::abs(routeSteps_[junctions_[j].step].line));
        junctions_[j].SetRoadKind(RoadKindOfLine(*this, line));
    }
}

void jRouter::FillJunctionTimes(const jContext& context) {
    // Every record is measured back from the finish: taking each new record's distance from
    // the one before it would add up the rounding of every junction passed.
    const i32 count = guidance_.junctionCount;
    if (count == 0) return;
    const f64 metresPerUnit = MetresPerUnit();
    // Each stretch is timed at the speed of the line that it runs on.
    const auto seconds = [&](f64 metres, i32 step) {
        const f64 speed = StepSpeed(context, step);
        return speed > 0.0 ? metres / speed : 0.0;
    };
    // The finish marker, when there is one, lies at the finish.
    const i32 last = junctions_[count - 1].step == 0 ? count - 2 : count - 1;
    if (last < 0) return;
    f64 metres = 0.0, time = 0.0;
    for (i32 step = junctions_[last].step - 1; step >= 0; --step) {
        f64 length = StepLineLength(step);
        if (step == 0)
            length = routeSteps_[0].line > 0 ? length - finishPosition_ : finishPosition_;
        const f64 stretch = std::max(length, 0.0) * metresPerUnit;
        metres += stretch;
        time += seconds(stretch, step);
    }
    junctions_[last].toFinish = static_cast<u32>(RoundToInt(metres));
    junctions_[last].timeToFinish = static_cast<u32>(RoundToInt(time));
    for (i32 j = last - 1; j >= 0; --j) {
        const Maneuver& next = junctions_[j + 1];
        junctions_[j].toFinish = next.toFinish + junctions_[j].continuation;
        junctions_[j].timeToFinish =
            next.timeToFinish + static_cast<u32>(RoundToInt(
                                    seconds(junctions_[j].continuation, junctions_[j].step - 1)));
    }
}

}  // namespace mv
