// The road edits of the routing cell over the older edition's map, in the plan view: arrows
// along one-way roads, a layered glyph at every forbidden turn and the speed classes; and the
// traffic jams in both views, as coloured roads from far off or as signs.
#include <algorithm>
#include <cmath>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "classic/draw/classic_turn_glyphs.h"
#include "classic/draw/pres_inform.h"
#include "classic/draw/road_signs.h"
#include "classic/draw/win_context.h"
#include "classic/fonts/text_writer.h"
#include "classic/map/cell_pixels.h"
#include "core/map/cells/chart.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/route/road_edit_rules.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_objects.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

constexpr platform::ColourRef kOneWayGreen = platform::RgbColour(0, 255, 0);
constexpr platform::ColourRef kTurnYellow = platform::RgbColour(255, 255, 0);
constexpr platform::ColourRef kTurnBlack = platform::RgbColour(0, 0, 0);
constexpr platform::ColourRef kTurnRed = platform::RgbColour(255, 0, 0);

std::vector<platform::Point> ToWindowPoints(std::span<const IntPoint> pixels) {
    std::vector<platform::Point> points;
    points.reserve(pixels.size());
    for (const IntPoint p : pixels)
        points.push_back({p.x, p.y});
    return points;
}

// The first point of a line in the way it is travelled (negative: against its points).
IntPoint TravelEntry(const jChart& chart, i32 line) {
    const ChartLine record = chart.GetLine(static_cast<u32>(std::abs(line)));
    return GetLinePoint(record, line >= 0 ? 0 : GetLinePointCount(record) - 1);
}

}  // namespace

std::u16string_view ClassicTurnGlyphs(f64 angle) {
    if (angle > kStraightOnRadians) return u"lmn";
    if (angle < -kStraightOnRadians) return u"opq";
    return angle >= 0.0 ? u"rmn" : u"spq";
}

u32 jPresInform::RoadCount() const {
    return std::min(router_.LineCount(), Chart().LineCount());
}

bool jPresInform::RoadPixels(u32 road) {
    const ChartTransform* transform = Chart().Transform();
    return transform != nullptr && LinePixels(*transform, Chart().GetLine(road), workRoad_) &&
           workRoad_.size() >= 2;
}

void jPresInform::DrawRoadEdits(platform::HDC dc, const ViewRect& view, u32 bits) {
    jWinContext* window = Window();
    const ChartTransform* transform = Chart().Transform();
    if (dc == nullptr || window == nullptr || transform == nullptr || !transform->transform ||
        !IsRoutingCell() || !router_.HasGraph() || RoadCount() <= 1) {
        return;
    }
    try {
        workRoad_.reserve(LargestLine());
    } catch (const std::bad_alloc&) {
        return;
    }
    const bool plan = window->perspective == 0.0;
    const ViewRect flat = window->FlatFrameRect(view);
    const RoadViewBox box = RoadViewBoxOf(*transform, flat.left, flat.top, flat.right, flat.bottom);
    const f64 k = window->PixelsPerPoint();
    const platform::BackgroundMode oldMode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const platform::ColourRef oldColour = dc->TextColour();
    if (plan && (bits & 1) != 0) DrawOneWayArrows(dc, k, box);
    if (plan && (bits & 2) != 0) DrawForbiddenTurns(dc, k, box);
    if (plan && (bits & 4) != 0) DrawSpeedClasses(dc, k, box);
    if (!window->GetTrafficJams().empty()) DrawJams(dc, flat, k, box);
    dc->SetTextColour(oldColour);
    dc->SetBackgroundMode(oldMode);
    workRoad_ = {};
}

void jPresInform::DrawOneWayArrows(platform::HDC dc, f64 k, const RoadViewBox& box) {
    dc->SetTextColour(kOneWayGreen);
    platform::Font arrow = platform::CreateFont(u"S52-5", RoundToInt(15 * k));
    const f64 advance[] = {10 * k};
    for (u32 road = RoadCount(); road-- > 1;) {
        // The arrows point the way the road may be driven, as the map's own do.
        const OneWayArrows arrows = OneWayArrowsFor(router_.DirectionCode(road));
        if (arrows == OneWayArrows::kNone || !box.Meets(Chart().GetLine(road)) ||
            !RoadPixels(road)) {
            continue;
        }
        std::vector<platform::Point> points = ToWindowPoints(workRoad_);
        if (arrows == OneWayArrows::kAgainstPoints) std::reverse(points.begin(), points.end());
        DrawGlyphs(dc, arrow, points, u"j", advance, 0.0, 0, true, onGlyph_);
    }
}

void jPresInform::DrawForbiddenTurns(platform::HDC dc, f64 k, const RoadViewBox& box) {
    const u32 roads = RoadCount();
    const EngineVector<TurnPair> pairs = CollectTurnPairs(
        std::as_const(router_), roads,
        [&](u32 road) { return road < roads && box.Meets(Chart().GetLine(road)); });
    if (pairs.empty()) return;
    const jWinContext* window = Window();
    const ChartTransform& transform = *Chart().Transform();
    const f64 reference = RoutingReferenceScale(*window, Chart());
    const f64 scale = window->GetScale();
    const f64 back = scale < reference ? reference / scale : 0.0;
    const platform::Pen oldPen =
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kNull, 0, kTurnBlack));
    const platform::Brush oldBrush = dc->SelectBrush(platform::CreateSolidBrush(kTurnYellow));
    const u32 oldAlign = platform::SetTextAlign(dc, platform::kTaBaseline);
    TurnPair previous;
    for (const TurnPair& pair : pairs) {
        if (pair.from == previous.from && pair.to == previous.to) continue;
        previous = pair;
        IntPoint before, joint, after;
        // Roads that do not meet make no turn.
        if (GetLineJoint(Chart(), pair.from, pair.to, before, joint, after) == 0 ||
            TravelEntry(Chart(), pair.to) != joint) {
            continue;
        }
        const f64 turn = TurnAngleInt(before, joint, after);
        DoublePoint from, at;
        if (!transform.transform->Forward(before.x, before.y, from) ||
            !transform.transform->Forward(joint.x, joint.y, at)) {
            continue;
        }
        i32 heading = 0;
        if (from != at) {
            heading = RoundToInt(FastAtan2(at.y - from.y, from.x - at.x) * kDegreesPerRadian) % 360;
            if (heading < 0) heading += 360;
        }
        // Zoomed in, the glyph stands back along the arriving road, off the junction.
        if (back != 0.0 && std::abs(turn) > kStraightOnRadians) {
            at = {at.x + CosDeg(heading) * back * k, at.y - SinDeg(heading) * back * k};
        }
        platform::Font font = platform::CreateFont(u"S52-6", RoundToInt(14 * k));
        font.escapement = heading * 10;
        const platform::Font oldFont = dc->SelectFont(font);
        const std::u16string_view glyphs = ClassicTurnGlyphs(turn);
        const std::pair<std::size_t, platform::ColourRef> layers[] = {
            {2, kTurnYellow}, {0, kTurnBlack}, {1, kTurnRed}};
        for (const auto& [index, colour] : layers) {
            dc->SetTextColour(colour);
            platform::ExtTextOut(dc, RoundToInt(at.x), RoundToInt(at.y), {}, nullptr,
                                 glyphs.substr(index, 1));
        }
        dc->SelectFont(oldFont);
    }
    platform::SetTextAlign(dc, oldAlign);
    dc->SelectBrush(oldBrush);
    dc->SelectPen(oldPen);
}

void jPresInform::DrawSpeedClasses(platform::HDC dc, f64 k, const RoadViewBox& box) {
    const u32 roads = RoadCount();
    EngineVector<i8> forward{MV_ALLOC_TAG}, backward{MV_ALLOC_TAG};
    if (!CollectLineSpeedClasses(std::as_const(router_), roads, forward, backward)) return;
    const jWinContext* window = Window();
    RoadSignPainter painter(dc, k, window->NightPalette() ? 2.0 : 0.0);
    for (u32 road = roads; road-- > 1;) {
        if ((forward[road] < 0 && backward[road] < 0) || !box.Meets(Chart().GetLine(road)) ||
            !RoadPixels(road)) {
            continue;
        }
        const bool split = window->splitRoad == road;
        for (const SpeedSign& sign :
             RoadSpeedSigns(forward[road], backward[road], router_.DirectionCode(road), split)) {
            if (sign.value < 0) continue;
            if (sign.direction == 0) {
                painter.TwoWaySign(workRoad_, sign.value);
            } else {
                const JamLook look = JamColour(sign.value);
                dc->SetTextColour(look.colour);
                painter.SegmentSign(workRoad_, look.text, sign.direction);
            }
        }
    }
}

}  // namespace mv::classic
