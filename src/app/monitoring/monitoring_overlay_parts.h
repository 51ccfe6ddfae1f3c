#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/monitoring/monitoring_overlay.h"
#include "core/map/geometry/line_clipper.h"
#include "core/map/geometry/points.h"
#include "platform/draw/colour_ref.h"

// The pieces of the monitoring overlay that its track walk calls.
namespace mv::monitoring_overlay {

inline constexpr platform::ColourRef kNavy = platform::RgbColour(0, 0, 128);
inline constexpr platform::ColourRef kHalo = platform::RgbColour(255, 255, 255);
// The radius of the discs at a piece's ends and of a marker.
inline constexpr i32 kDiscRadius = 6;

// The pixel of `point` in the flat view; none where the view refuses it.
std::optional<IntPoint> FlatPixel(const jViewContext& context, const TrackPoint& point);

// The pixel at which `point` is seen: in perspective, projected; none where either refuses it.
std::optional<IntPoint> SeenPixel(const jViewContext& context, const TrackPoint& point);

// The target's name, and on a second line the point's local day, month, hour and minute, in navy
// on a white halo, its top left corner 6 pixels right of and below the point. Whether it was
// drawn: not where the point has no pixel.
bool DrawTimeLabel(HDC dc, const jViewContext& context, const TrackPoint& point,
                   std::u16string_view name);

// One visible piece of a track (flat pixels, oldest first): a 3-pixel navy line, a disc at each
// end and an arrowhead wherever the walk from the newest end gets more than 96 pixels past the
// last arrowhead. The number of arrowheads drawn.
u32 DrawTrackPiece(HDC dc, const jViewContext& context, std::span<const DoublePoint> piece);

}  // namespace mv::monitoring_overlay
