#include "core/route/road_objects.h"

#include <algorithm>

namespace mv {

bool IsRoadLine(const jChart& chart, u32 line) {
    return line >= 1 && line < chart.LineCount() && GetLinePointCount(chart.GetLine(line)) >= 2;
}

IntPoint FirstPoint(const jChart& chart, u32 line) {
    return GetLinePoint(chart.GetLine(line), 0);
}

IntPoint LastPoint(const jChart& chart, u32 line) {
    const ChartLine record = chart.GetLine(line);
    return GetLinePoint(record, GetLinePointCount(record) - 1);
}

u8 RoadDirectionOf(i32 linkType, bool reversed) {
    if (linkType == kLinkTwoWay) return kBothWays;
    const bool along = (linkType == kLinkOneWay) != reversed;
    return along ? kAlongOnly : kAgainstOnly;
}

std::optional<NoTurnPair> RestrictionPair(const jChart& chart, u32 from, u32 to) {
    const u32 fromLine = GeoRefIndex(from);
    const u32 toLine = GeoRefIndex(to);
    if (!IsRoadLine(chart, fromLine) || !IsRoadLine(chart, toLine)) return std::nullopt;
    const IntPoint start = GeoRefOrientation(GeoRefFlags(from)) ? LastPoint(chart, fromLine)
                                                                : FirstPoint(chart, fromLine);
    const bool farEnd = GeoRefOrientation(GeoRefFlags(to)) && FirstPoint(chart, toLine) == start;
    return NoTurnPair{fromLine, toLine + (farEnd ? kFarEndMark : 0)};
}

u32 EnteredLineValue(const jChart& chart, ConstRoadEdge edge, ConstRoadEdge next) {
    const u32 line = edge.Line();
    const u32 entered = next.Line();
    if (!next.Reversed() || !IsRoadLine(chart, line) || !IsRoadLine(chart, entered)) {
        return entered;
    }
    const IntPoint start = edge.Reversed() ? LastPoint(chart, line) : FirstPoint(chart, line);
    return entered + (FirstPoint(chart, entered) == start ? kFarEndMark : 0);
}

namespace {

void ReadRestriction(const jChart& chart, u32 reference, MapRoadState& state) {
    if (GeoRefIndex(reference) >= chart.AreaCount()) return;
    const ChartArea area = chart.GetArea(GeoRefIndex(reference));
    const u32 count = GetRefCount(area);
    for (u32 i = 0; i + 1 < count; i += 2) {
        if (const auto pair =
                RestrictionPair(chart, GetAreaRef(area, i), GetAreaRef(area, i + 1))) {
            state.pairs.push_back(*pair);
        }
    }
}

void ReadRoadObjects(const jChart& chart, MapRoadState& state) {
    for (u32 feature = chart.FeatureCount(); feature-- > 1;) {
        const ChartFeature record = chart.GetFeature(feature);
        const auto object = GetFeatureObject(record);
        if (!object) continue;
        const u32 reference = GetFeatureGeoRef(record);
        const i32 type = GetRoadLinkType(*object);
        if (type == kLinkNoTurn && GeoRefFlag2(GeoRefFlags(reference))) {
            ReadRestriction(chart, reference, state);
            continue;
        }
        if (type < kLinkTwoWay || type > kLinkOneWayAgainst) continue;
        const u8 speed = SpeedClassByte(GetRoadLinkValue(*object));
        ForEachLineReference(chart, reference, [&](u32 lineReference) {
            const u32 line = GeoRefIndex(lineReference);
            if (!IsRoadLine(chart, line)) return;
            state.features[line] = feature;
            state.speeds[line] = speed;
            state.directions[line] =
                RoadDirectionOf(type, GeoRefOrientation(GeoRefFlags(lineReference)));
        });
    }
}

void ReadEditList(const jChart& chart, std::span<const u32> edits, MapRoadState& state) {
    std::optional<u32> pending;
    for (const u32 entry : edits) {
        const u32 line = entry >> 8;
        const u8 code = static_cast<u8>(entry);
        if (line == 0 || line >= chart.LineCount()) continue;
        switch (code) {
            case kEditAlongOnly:
            case kEditAgainstOnly:
            case kEditBothWays:
                if (IsRoadLine(chart, line)) state.directions[line] = code - kEditAlongOnly + 1;
                break;
            case kEditNoTurn:
            case kEditNoTurnFarEnd: {
                const u32 value = line + (code == kEditNoTurnFarEnd ? kFarEndMark : 0);
                if (!pending) {
                    pending = value;
                } else {
                    state.pairs.push_back({*pending, value});
                    pending.reset();
                }
                break;
            }
            default:
                state.speeds[line] = SpeedClassByte(code);
        }
    }
}

}  // namespace

void ReadMapRoadState(const jChart& chart, std::span<const u32> edits, MapRoadState& state) {
    const u32 lineCount = chart.LineCount();
    state.directions.assign(lineCount, kNotRoad);
    state.speeds.assign(lineCount, kSpeedAbsent);
    state.features.assign(lineCount, 0);
    state.pairs.clear();
    ReadRoadObjects(chart, state);
    ReadEditList(chart, edits, state);
    std::sort(state.pairs.begin(), state.pairs.end());
    state.pairs.erase(std::unique(state.pairs.begin(), state.pairs.end()), state.pairs.end());
}

}  // namespace mv
