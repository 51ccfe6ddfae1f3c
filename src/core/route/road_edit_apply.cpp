#include "core/route/road_edit_apply.h"

#include <algorithm>

#include "core/map/cells/chart.h"
#include "core/route/road_edits.h"
#include "core/route/road_objects.h"
#include "core/route/router.h"

namespace mv {
namespace {

constexpr u32 kSpeedLineMask = 0x3fffff;  // bits 8-29 of a speed entry
constexpr u32 kToLineMask = kFarEndMark - 1;
// Both-ways speeds from this class on would read as one-way and no-turn codes in the edit list.
constexpr u32 kFirstEditCode = kEditAlongOnly;

// The entries of a file that name what the chart has.
struct SoundEdits {
    EngineVector<u32> speeds{MV_ALLOC_TAG};
    EngineVector<NoTurnPair> pairs{MV_ALLOC_TAG};
    // Pairs at the front that are removed restrictions; meaningless while `flips`.
    std::size_t removedPairs = 0;
    bool flips = true;
    EngineVector<u32> oneWays{MV_ALLOC_TAG};
};

bool IsChartLine(u32 line, u32 lineCount) {
    return line >= 1 && line < lineCount;
}

SoundEdits KeepSound(const RoadEditArrays& edits, u32 lineCount) {
    SoundEdits sound;
    for (const u32 entry : edits.speeds) {
        if ((entry & kSpeedDirectionBits) == kSpeedDirectionBits) continue;
        if ((entry & 0xff) > kMaxSpeedClass) continue;
        if (IsChartLine(entry >> 8 & kSpeedLineMask, lineCount)) sound.speeds.push_back(entry);
    }
    sound.flips = edits.removed == 0;
    const std::size_t removedPairs = std::min<std::size_t>(edits.removed, edits.noTurns.size()) / 2;
    for (std::size_t i = 0; i + 1 < edits.noTurns.size(); i += 2) {
        const u32 from = edits.noTurns[i];
        const u32 to = edits.noTurns[i + 1];
        const u32 toLine = to & kToLineMask;
        if (!IsChartLine(from, lineCount) || !IsChartLine(toLine, lineCount)) continue;
        if (to != toLine && to != toLine + kFarEndMark) continue;
        sound.pairs.push_back({from, to});
        if (i / 2 < removedPairs) ++sound.removedPairs;
    }
    for (const u32 entry : edits.oneWays) {
        const u32 code = entry & 0xff;
        if (code >= 1 && code <= kBothWays && IsChartLine(entry >> 8, lineCount)) {
            sound.oneWays.push_back(entry);
        }
    }
    return sound;
}

// The classes a line's speed entries give each direction: one-direction entries first, then
// entries for both ways over them.
struct LineSpeeds {
    u32 line = 0;
    i32 forward = -1;
    i32 backward = -1;
};

EngineVector<LineSpeeds> ResolveSpeeds(EngineVector<u32>& entries) {
    // By line alone: the direction bits above it would part a line's entries.
    std::stable_sort(entries.begin(), entries.end(), [](u32 a, u32 b) {
        return (a >> 8 & kSpeedLineMask) < (b >> 8 & kSpeedLineMask);
    });
    EngineVector<LineSpeeds> lines{MV_ALLOC_TAG};
    for (std::size_t begin = 0, end = 0; begin < entries.size(); begin = end) {
        const u32 line = entries[begin] >> 8 & kSpeedLineMask;
        end = begin;
        while (end < entries.size() && (entries[end] >> 8 & kSpeedLineMask) == line)
            ++end;
        LineSpeeds speeds{line};
        for (std::size_t i = begin; i < end; ++i) {
            const i32 speedClass = static_cast<i32>(entries[i] & 0xff);
            if ((entries[i] & kSpeedForwardOnly) != 0) speeds.forward = speedClass;
            if ((entries[i] & kSpeedBackwardOnly) != 0) speeds.backward = speedClass;
        }
        for (std::size_t i = begin; i < end; ++i) {
            if ((entries[i] & kSpeedDirectionBits) == 0) {
                speeds.forward = speeds.backward = static_cast<i32>(entries[i] & 0xff);
            }
        }
        lines.push_back(speeds);
    }
    return lines;
}

void ApplySpeeds(jRouter& router, const EngineVector<LineSpeeds>& lines) {
    for (const LineSpeeds& speeds : lines) {
        if (speeds.forward >= 0)
            router.SetForwardSpeedClass(speeds.line, static_cast<u8>(speeds.forward));
        if (speeds.backward >= 0) {
            router.SetBackwardSpeedClass(speeds.line, static_cast<u8>(speeds.backward));
        }
    }
    if (lines.empty()) return;
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        const ConstRoadEdge edge = router.Edge(e);
        const u32 line = edge.Line();
        if (line >= router.LineCount() || router.StoredLineLength(line) < 0) continue;
        const auto found = std::lower_bound(
            lines.begin(), lines.end(), line,
            [](const LineSpeeds& speeds, u32 wanted) { return speeds.line < wanted; });
        if (found == lines.end() || found->line != line) continue;
        const i32 speedClass = edge.Reversed() ? found->backward : found->forward;
        if (speedClass >= 0) router.SetEdgeSpeedClass(e, router.StoredLineLength(line), speedClass);
    }
}

enum class TurnAction : u8 { Flip, Open, Close };
struct PairAction {
    NoTurnPair pair;
    TurnAction action = TurnAction::Flip;
    friend bool operator<(const PairAction& a, const PairAction& b) { return a.pair < b.pair; }
};

EngineVector<PairAction> PairActions(const SoundEdits& sound) {
    EngineVector<PairAction> actions{MV_ALLOC_TAG};
    for (std::size_t i = 0; i < sound.pairs.size(); ++i) {
        TurnAction action = TurnAction::Flip;
        if (!sound.flips) action = i < sound.removedPairs ? TurnAction::Open : TurnAction::Close;
        actions.push_back({sound.pairs[i], action});
    }
    std::stable_sort(actions.begin(), actions.end());
    return actions;
}

void ApplyTurnActions(jRouter& router, const EngineVector<PairAction>& actions) {
    if (actions.empty()) return;
    // Each turn is visited once, so a flip flips it once however many edges reach it.
    EngineVector<NoTurnPair> pairs{MV_ALLOC_TAG};
    pairs.reserve(actions.size());
    for (const PairAction& action : actions)
        pairs.push_back(action.pair);
    const jChart& chart = *router.Chart();
    ForEachTurn(router, [&](ConstRoadEdge into, u32 next) {
        if (!HasPairFrom(pairs, into.Line())) return;
        const PairAction wanted{{into.Line(), EnteredLineValue(chart, into, router.Edge(next))}};
        const auto found = std::lower_bound(actions.begin(), actions.end(), wanted);
        if (found == actions.end() || found->pair != wanted.pair) return;
        const RoadEdge edge = router.Edge(next);
        const bool closed = found->action == TurnAction::Flip ? !edge.NoTurnClosed()
                                                              : found->action == TurnAction::Close;
        edge.SetFlag(RoadEdge::kNoTurnClosed, closed);
    });
}

// Lets a restriction object of one pair name `pair` instead: its references get the pair's
// lines, and the orientation flags that make the pair's junction; false, the object untouched,
// when no references can name it.
bool ReuseRestriction(const jChart& chart, const ChartArea& area, const NoTurnPair& pair) {
    const u32 toLine = pair.to & kToLineMask;
    if (!IsRoadLine(chart, pair.from) || !IsRoadLine(chart, toLine)) return false;
    u8 fromFlags = GeoRefFlags(GetAreaRef(area, 0));
    u8 toFlags = GeoRefFlags(GetAreaRef(area, 1)) & ~kGeoRefReversed;
    if (pair.to != toLine) {
        toFlags |= kGeoRefReversed;
        const bool sameStart = FirstPoint(chart, pair.from) == FirstPoint(chart, toLine);
        fromFlags = sameStart ? fromFlags & ~kGeoRefReversed : fromFlags | kGeoRefReversed;
    }
    const u32 from = pair.from << 8 | fromFlags;
    const u32 to = toLine << 8 | toFlags;
    if (RestrictionPair(chart, from, to) != pair) return false;
    SetAreaRef(area, 0, from);
    SetAreaRef(area, 1, to);
    return true;
}

void DisableRestriction(const ChartObject& object) {
    if (const auto type = FindAttribute(object, kAttributeLinkType)) {
        SetAttributeByte(*type, kLinkDisabled);
    } else if (const auto wide = FindAttribute(object, kAttributeLinkTypeWide)) {
        SetAttributeValue(*wide, 0x7fffffff);
    }
}

// The area of a restriction object that holds exactly one pair.
std::optional<ChartArea> SinglePairRestriction(const jChart& chart, u32 feature) {
    const ChartFeature record = chart.GetFeature(feature);
    const auto object = GetFeatureObject(record);
    if (!object || GetRoadLinkType(*object) != kLinkNoTurn) return std::nullopt;
    const u32 reference = GetFeatureGeoRef(record);
    if (!GeoRefFlag2(GeoRefFlags(reference)) || GeoRefIndex(reference) >= chart.AreaCount()) {
        return std::nullopt;
    }
    const ChartArea area = chart.GetArea(GeoRefIndex(reference));
    if (GetRefCount(area) / 2 != 1) return std::nullopt;
    return area;
}

}  // namespace

void ApplyRoadEdits(jRouter& router, const RoadEditArrays& edits) {
    if (edits.speeds.empty() && edits.noTurns.empty() && edits.oneWays.empty()) return;
    if (!router.HasGraph() || router.Chart() == nullptr) return;
    SoundEdits sound = KeepSound(edits, std::min(router.LineCount(), router.Chart()->LineCount()));
    const EngineVector<LineSpeeds> speeds = ResolveSpeeds(sound.speeds);
    const EngineVector<PairAction> actions = PairActions(sound);
    // The turns first: their walk is the last thing that may run out of memory.
    ApplyTurnActions(router, actions);
    ApplySpeeds(router, speeds);
    if (sound.oneWays.empty()) return;
    for (const u32 entry : sound.oneWays) {
        const u32 line = entry >> 8;
        // A line that is no road keeps having no direction.
        if (router.DirectionCode(line) != kNotRoad) router.SetDirectionCode(line, entry & 0xff);
    }
    router.ApplyOneWayEdits();
}

void PrepareRoadEdits(jChart& chart, const RoadEditArrays& edits, EngineVector<u32>& editList) {
    editList.clear();
    const SoundEdits sound = KeepSound(edits, chart.LineCount());
    EngineVector<NoTurnPair> removed{MV_ALLOC_TAG};
    EngineVector<NoTurnPair> added{MV_ALLOC_TAG};
    if (sound.flips) {
        // A flip removes what the map restricts and adds the rest.
        MapRoadState state;
        ReadMapRoadState(chart, {}, state);
        for (const NoTurnPair& pair : sound.pairs) {
            const bool mapped = std::binary_search(state.pairs.begin(), state.pairs.end(), pair);
            (mapped ? removed : added).push_back(pair);
        }
    } else {
        removed.assign(sound.pairs.begin(), sound.pairs.begin() + sound.removedPairs);
        added.assign(sound.pairs.begin() + sound.removedPairs, sound.pairs.end());
    }
    std::sort(removed.begin(), removed.end());
    EngineVector<u8> used(added.size(), u8{0}, EngineAllocator<u8>(MV_ALLOC_TAG));
    editList.reserve(2 * added.size() + sound.speeds.size() + sound.oneWays.size());

    std::size_t nextAdded = 0;
    for (u32 feature = chart.FeatureCount(); feature-- > 1;) {
        const auto area = SinglePairRestriction(chart, feature);
        if (!area) continue;
        const auto pair = RestrictionPair(chart, GetAreaRef(*area, 0), GetAreaRef(*area, 1));
        if (!pair || !std::binary_search(removed.begin(), removed.end(), *pair)) continue;
        bool reused = false;
        for (; nextAdded < added.size() && !reused; ++nextAdded) {
            reused = ReuseRestriction(chart, *area, added[nextAdded]);
            used[nextAdded] = reused ? 1 : 0;
        }
        if (!reused) DisableRestriction(*GetFeatureObject(chart.GetFeature(feature)));
    }

    for (std::size_t i = 0; i < added.size(); ++i) {
        if (used[i] != 0) continue;
        const u32 toLine = added[i].to & kToLineMask;
        editList.push_back(added[i].from << 8 | kEditNoTurn);
        editList.push_back(toLine << 8 | (added[i].to != toLine ? kEditNoTurnFarEnd : kEditNoTurn));
    }
    for (const u32 entry : sound.speeds) {
        if ((entry & kSpeedDirectionBits) == 0 && (entry & 0xff) < kFirstEditCode) {
            editList.push_back(entry);
        }
    }
    for (const u32 entry : sound.oneWays)
        editList.push_back((entry & ~u32{0xff}) | ((entry & 0xff) + kEditAlongOnly - 1));
}

}  // namespace mv
