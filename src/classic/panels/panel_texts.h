#pragma once

#include <optional>
#include <string>

#include "platform/draw/colour_ref.h"
#include "platform/int_types.h"

namespace mv::classic {

// The guidance panel's texts, in the older edition's Cyrillic units (м, км): the distance to the
// manoeuvre, the distance left to the finish, the time left and the route's whole length.
std::u16string ManeuverDistanceText(i32 metres);
std::u16string FinishDistanceText(i32 metres);
// Hours and minutes from an hour on, ":MM" from a minute on, else the seconds and a '"'.
std::u16string FinishTimeText(u32 seconds);
std::u16string RouteLengthText(f64 kilometres);

// The metric scale bar for a quarter of the view spanning `metres`: the bar's round length in
// metres and its label. None for a span of no length or one that is not a number.
struct MetricScale {
    f64 metres = 0.0;
    std::u16string label;
};
std::optional<MetricScale> MetricScaleFor(f64 metres);

// The receiver's status bars for a fix quality: nothing (reset), the no-signal glyphs, or five
// bars of which the `outlined` rightmost are only outlined and the rest filled.
struct StatusBars {
    enum class Kind : u8 { kNone, kNoSignal, kBars };
    Kind kind = Kind::kNone;
    platform::ColourRef colour = 0;
    i32 outlined = 0;
};
StatusBars StatusBarsFor(f32 quality, bool night);

}  // namespace mv::classic
