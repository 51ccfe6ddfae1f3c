#include "classic/panels/panel_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/map/geometry/rounding.h"

namespace mv::classic {
namespace {

constexpr std::u16string_view kMetres = u" м";
constexpr std::u16string_view kKilometres = u" км";

// A number printed with `format` (an int's or a double's), then `unit`.
template <typename Number>
std::u16string WithUnit(const char* format, Number value, std::u16string_view unit = {}) {
    char digits[64];
    const int length = std::snprintf(digits, sizeof digits, format, value);
    std::u16string text;
    if (length > 0)
        text.assign(digits, digits + std::min<std::size_t>(std::size_t(length), sizeof digits - 1));
    text += unit;
    return text;
}

}  // namespace

std::u16string ManeuverDistanceText(i32 metres) {
    if (metres < 1001) return WithUnit("%d", metres, kMetres);
    if (metres <= 10000) return WithUnit("%.1f", metres * 0.001, kKilometres);
    return WithUnit("%d", metres / 1000, kKilometres);
}

std::u16string FinishDistanceText(i32 metres) {
    if (metres < 1001) return WithUnit("%d", metres, kMetres);
    if (metres < 100000) return WithUnit("%.1f", metres * 0.001, kKilometres);
    return WithUnit("%d", RoundToInt(metres * 0.001), kKilometres);
}

std::u16string FinishTimeText(u32 seconds) {
    const i32 s = static_cast<i32>(std::min<u32>(seconds, std::numeric_limits<i32>::max()));
    if (s >= 3600) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%d:%02d", s / 3600, s % 3600 / 60);
        return std::u16string(digits, digits + std::char_traits<char>::length(digits));
    }
    if (s >= 60) return WithUnit(":%02d", s / 60);
    return WithUnit("%02d", s, u"\"");
}

std::u16string RouteLengthText(f64 kilometres) {
    if (kilometres <= 1.0) return WithUnit("%d", RoundToInt(kilometres * 1000.0), kMetres);
    if (kilometres < 100.0) return WithUnit("%.1f", kilometres, kKilometres);
    return WithUnit("%d", RoundToInt(kilometres), kKilometres);
}

std::optional<MetricScale> MetricScaleFor(f64 d) {
    // The bar's length is the view's quarter scaled by R / D: no span, no bar.
    if (!std::isfinite(d) || d <= 0.0) return std::nullopt;
    const i32 whole = SaturateToInt(d);
    if (d <= 1.0) return MetricScale{d, WithUnit("%.1f m", d)};
    if (d <= 10.0) return MetricScale{f64(whole), WithUnit("%d m", whole)};
    const auto roundedDown = [&](i32 step, const char* format) {
        const i32 r = whole / step * step;
        return MetricScale{f64(r), WithUnit(format, r)};
    };
    if (d <= 100.0) return roundedDown(10, "%d m");
    if (d < 500.0) return roundedDown(50, "%d m");
    if (d < 1000.0) return roundedDown(100, "%d m");
    if (d < 5000.0) {
        const i32 r = whole / 500 * 500;
        return MetricScale{f64(r), WithUnit("%.1f km", r * 0.001)};
    }
    const i32 r = whole / 1000 * 1000;
    return MetricScale{f64(r), WithUnit("%d km", static_cast<i32>(r * 0.001))};
}

StatusBars StatusBarsFor(f32 quality, bool night) {
    // A quality that is not a number is no fix of any kind.
    if (!(quality >= -2.0f)) return {};
    if (quality < -1.0f) return {StatusBars::Kind::kNoSignal, 0, 0};
    if (quality < 0.0f) return {StatusBars::Kind::kBars, night ? 0x00000080u : 0x000000FFu, 5};
    const platform::ColourRef green = night ? 0x00008000u : 0x0000C800u;
    // Two steps of quality an outline more; 10 and above all five.
    const i32 outlined = quality < 10.0f ? static_cast<i32>(quality / 2.0f) : 5;
    return {StatusBars::Kind::kBars, green, outlined};
}

}  // namespace mv::classic
