#include "core/window/portrayal/object_styles.h"

#include <algorithm>
#include <array>

#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

// Each style's slot: in its first buffer the font name, then the glyph codes; in its second the
// length list, which the area renderer halves into its two step lists.
constexpr std::size_t kNameUnits = 64;
constexpr std::size_t kCodeUnits = DrawWorkArea::kBufferBytes / sizeof(u16) - kNameUnits;
constexpr std::size_t kListValues = DrawWorkArea::kBufferBytes / sizeof(f64);

std::span<f64> ListValues(std::span<f64> list) {
    if (list.empty()) return {};
    const i32 count = std::clamp(RoundToInt(list[0]), 0, static_cast<i32>(list.size() - 1));
    return list.subspan(1, static_cast<std::size_t>(count));
}

}  // namespace

std::span<const u16> PortrayalStyle::Codes() const {
    if (codes.empty()) return {};
    return codes.subspan(1, std::min<std::size_t>(codes[0], codes.size() - 1));
}

std::span<f64> PortrayalStyle::Lengths() const {
    return ListValues(lengths);
}

std::span<f64> PortrayalStyle::VerticalSteps() const {
    return ListValues(dy);
}

std::size_t ReadObjectStyles(std::u16string_view text, StyleUse use, DrawWorkArea& work,
                             std::span<PortrayalStyle, kMaxStyles> styles) {
    std::array<std::u16string_view, kMaxStyles> starts;
    const std::size_t count = SplitStyles(text, starts);
    for (std::size_t i = 0; i < std::max<std::size_t>(count, 1); ++i) {
        PortrayalStyle& style = styles[i];
        style = PortrayalStyle{};
        style.fontName = std::span(work.first[i].Text(), kNameUnits);
        style.codes = std::span(work.first[i].Codes() + kNameUnits, kCodeUnits);
        const std::span<f64> values(work.second[i].Values(), kListValues);
        if (use == StyleUse::kLine) {
            style.lengths = values;
        } else {
            style.lengths = values.first(kListValues / 2);
            style.dy = values.subspan(kListValues / 2);
        }
        style.fontName[0] = u'\0';
        style.codes[0] = 0;
        style.lengths[0] = 0.0;
        if (!style.dy.empty()) style.dy[0] = 0.0;
    }
    if (count == 0) {
        styles[0].overridden = true;
        return 1;
    }
    for (std::size_t i = 0; i < count; ++i) {
        PortrayalStyle& style = styles[i];
        TextStyle into;
        into.fontName = style.fontName;
        into.size = &style.size;
        into.codes = style.codes;
        into.dx = style.lengths;
        if (use == StyleUse::kLine) {
            into.p = style.lengths;
            into.w = &style.w;
            into.o = &style.o;
        } else if (use == StyleUse::kArea) {
            into.dy = style.dy;
            into.x = &style.x;
        } else {
            into.x = &style.x;
            into.o = &style.o;
        }
        into.colour = &style.colour;
        into.y = &style.y;
        style.overridden = ParseStyleString(starts[i], into);
    }
    if (count == 1) styles[0].overridden = true;
    return count;
}

platform::ColourRef ChosenColour(const PortrayalStyle& style, i64 objectColour) {
    if (style.overridden && objectColour >= 0)
        return static_cast<platform::ColourRef>(objectColour);
    return style.colour;
}

}  // namespace mv
