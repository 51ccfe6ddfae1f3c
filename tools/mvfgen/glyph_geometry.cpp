#include "glyph_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mv::mvf {
namespace {

using ClipperLib::cInt;
using ClipperLib::Path;

ClipperLib::IntPoint Sub(f64 x, f64 y) {
    return ClipperLib::IntPoint(static_cast<cInt>(std::lround(x * kSubUnits)),
                                static_cast<cInt>(std::lround(y * kSubUnits)));
}

Path Circle(f64 cx, f64 cy, f64 r, f64 tolerance) {
    // Enough sides that no chord strays from the arc by more than the tolerance.
    const f64 ratio = std::clamp(1.0 - tolerance / r, -1.0, 1.0);
    const int sides = std::max(8, static_cast<int>(std::ceil(std::numbers::pi / std::acos(ratio))));
    Path path;
    for (int i = 0; i < sides; ++i) {
        const f64 a = 2.0 * std::numbers::pi * i / sides;
        path.push_back(Sub(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return path;
}

Path Star(f64 cx, f64 cy, f64 outer, f64 inner, int points) {
    Path path;
    for (int i = 0; i < 2 * points; ++i) {
        const f64 a = std::numbers::pi * i / points - std::numbers::pi / 2;  // first tip up
        const f64 r = i % 2 == 0 ? outer : inner;
        path.push_back(Sub(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return path;
}

Polygons Stroke(const std::vector<ShapePoint>& points, f64 width) {
    Path line;
    for (const ShapePoint& p : points)
        line.push_back(Sub(p.x, p.y));
    ClipperLib::ClipperOffset offset(2.0, 0.25 * kSubUnits);
    offset.AddPath(line, ClipperLib::jtMiter, ClipperLib::etOpenButt);
    Polygons result;
    offset.Execute(result, width * kSubUnits / 2.0);
    return result;
}

Polygons StepShape(const ShapeStep& step, f64 tolerance) {
    const auto& n = step.numbers;
    switch (step.kind) {
        case ShapeStep::Kind::Circle:
            return {Circle(n[0], n[1], n[2], tolerance)};
        case ShapeStep::Kind::Star:
            return {Star(n[0], n[1], n[2], n[3], static_cast<int>(n[4]))};
        case ShapeStep::Kind::Rect: {
            const ShapePoint a = step.points[0], b = step.points[1];
            return {Path{Sub(a.x, a.y), Sub(b.x, a.y), Sub(b.x, b.y), Sub(a.x, b.y)}};
        }
        case ShapeStep::Kind::Polygon: {
            Path path;
            for (const ShapePoint& p : step.points)
                path.push_back(Sub(p.x, p.y));
            return {path};
        }
        case ShapeStep::Kind::Stroke:
            return Stroke(step.points, n[0]);
    }
    return {};
}

}  // namespace

Polygons Normalise(const Polygons& contours) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(contours, ClipperLib::ptSubject, true);
    Polygons result;
    clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return result;
}

Polygons BuildSymbol(const SymbolGlyph& glyph, f64 tolerance) {
    Polygons shape;
    for (const ShapeStep& step : glyph.steps) {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(shape, ClipperLib::ptSubject, true);
        clipper.AddPaths(StepShape(step, tolerance), ClipperLib::ptClip, true);
        Polygons result;
        clipper.Execute(step.subtract ? ClipperLib::ctDifference : ClipperLib::ctUnion, result,
                        ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        shape = std::move(result);
    }
    return shape;
}

Polygons Widen(const Polygons& outlines, f64 units) {
    ClipperLib::ClipperOffset offset(2.0, 0.1 * kSubUnits);
    offset.AddPaths(outlines, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    Polygons result;
    offset.Execute(result, units * kSubUnits);
    return result;
}

GlyphOutline ToGlyphOutline(const Polygons& outlines, i32 shiftY) {
    GlyphOutline glyph;
    for (const Path& path : outlines) {
        std::vector<mv::IntPoint> contour;
        for (const ClipperLib::IntPoint& p : path) {
            const mv::IntPoint point{static_cast<i32>(std::lround(p.X / kSubUnits)),
                                     static_cast<i32>(std::lround(p.Y / kSubUnits)) + shiftY};
            if (contour.empty() || !(contour.back() == point)) contour.push_back(point);
        }
        while (contour.size() > 1 && contour.back() == contour.front())
            contour.pop_back();
        if (contour.size() >= 3) glyph.contours.push_back(std::move(contour));
    }
    return glyph;
}

f64 Width(const Polygons& outlines) {
    cInt low = 0, high = 0;
    bool any = false;
    for (const Path& path : outlines) {
        for (const ClipperLib::IntPoint& p : path) {
            low = any ? std::min(low, p.X) : p.X;
            high = any ? std::max(high, p.X) : p.X;
            any = true;
        }
    }
    return any ? static_cast<f64>(high - low) / kSubUnits : 0.0;
}

}  // namespace mv::mvf
