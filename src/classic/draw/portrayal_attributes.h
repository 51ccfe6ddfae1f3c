#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/map/cells/chart.h"
#include "core/map/cells/chart_records.h"
#include "core/map/geometry/points.h"
#include "platform/draw/colour_ref.h"
#include "platform/int_types.h"

namespace mv::classic {

// The older edition reads lengths either as a float in a unit the caller names or as whole
// pixels: f32 and f64 values times `factor`, rounded half away from zero; any other type the
// 32-bit value itself, not scaled.
i32 GetScaledAttribute(const jChart& chart, const ObjectAttribute& attribute, f64 factor);

// The object's attribute of `code` as GetScaledAttribute gives it, or `fallback` without one.
i32 ScaledAttribute(const jChart& chart, const ChartObject& object, u16 code, f64 factor,
                    i32 fallback);
// The f32 value of the object's attribute of `code`, or `fallback` without one or when it holds
// another type.
f64 F32Attribute(const ChartObject& object, u16 code, f64 fallback);
// The text of the object's attribute of `code`; none without one or when it holds no text.
std::optional<std::u16string_view> TextAttribute(const jChart& chart, const ChartObject& object,
                                                 u16 code);

// The point halfway along a polyline of window pixels, and the direction there in tenths of a
// degree, turned so that a text there reads from left to right. The first point and 0 for
// fewer than two points or a line of no length.
i32 PolylineMidpoint(std::span<const IntPoint> points, IntPoint& out);

// The colour as the night palette shows it: lightness x 0.4, saturation x 0.5; by day as it is.
platform::ColourRef ClassicNightColour(platform::ColourRef colour, bool night);

}  // namespace mv::classic
