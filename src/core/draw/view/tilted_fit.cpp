#include "core/draw/view/tilted_fit.h"

#include <cmath>

namespace mv {
namespace {

// The zooms searched: far beyond any scale table, so that the scale limits decide.
constexpr f64 kLeastZoom = 1e-9;
constexpr f64 kMostZoom = 1e9;
// Halvings of the search's interval (in powers of the zoom): finer than a pixel of any view.
constexpr int kHalvings = 64;
// Rounding room at the window's edges, pixels.
constexpr f64 kEdgeRoom = 1e-6;

}  // namespace

std::optional<f64> PerspectiveFitZoom(const PerspectiveTransform& transform,
                                      std::span<const DoublePoint> corners, DoublePoint reference,
                                      DoublePoint anchor, const ClipRect& window) {
    const auto fits = [&](f64 zoom) {
        for (const DoublePoint& corner : corners) {
            f64 x = 0.0, y = 0.0;
            if (!transform.Project(anchor.x + (corner.x - reference.x) / zoom,
                                   anchor.y + (corner.y - reference.y) / zoom, x, y) ||
                x < window.left - kEdgeRoom || x > window.right + kEdgeRoom ||
                y < window.top - kEdgeRoom || y > window.bottom + kEdgeRoom) {
                return false;
            }
        }
        return true;
    };
    bool spread = false;
    for (const DoublePoint& corner : corners)
        spread = spread || corner.x != reference.x || corner.y != reference.y;
    if (!fits(kMostZoom)) return std::nullopt;
    if (!spread) return 1.0;
    if (fits(kLeastZoom)) return kLeastZoom;
    // Moving every corner toward the anchor keeps a corner that fits inside: its projection moves
    // along a straight line toward the anchor's, inside the convex window and in front of the eye.
    f64 low = std::log(kLeastZoom), high = std::log(kMostZoom);
    for (int i = 0; i < kHalvings; ++i) {
        const f64 middle = (low + high) / 2;
        if (fits(std::exp(middle))) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return std::exp(high);
}

}  // namespace mv
