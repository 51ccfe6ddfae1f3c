#include "platform/gdi_draw_text.h"

#include <array>

#include "platform/gdi_draw.h"
#include "platform/gdi_text.h"

namespace mv::platform {
namespace {

// The line under the character at `index` of `shown`, drawn at (x, y) with the font's top at y.
void Underline(HDC dc, std::u16string_view shown, std::ptrdiff_t index, i32 x, i32 y) {
    const auto at = static_cast<std::size_t>(index);
    Size before;
    Size through;
    TextMetrics metrics;
    if (!GetTextExtentExPoint(dc, shown.substr(0, at), 0, nullptr, {}, &before) ||
        !GetTextExtentExPoint(dc, shown.substr(0, at + 1), 0, nullptr, {}, &through) ||
        !GetTextMetrics(dc, &metrics))
        return;
    const Pen pen = dc->SelectPen(Pen{.colour = dc->TextColour()});
    const std::array<Point, 2> line{Point{x + before.cx, y + metrics.ascent + 1},
                                    Point{x + through.cx, y + metrics.ascent + 1}};
    Polyline(dc, line);
    dc->SelectPen(pen);
}

}  // namespace

PrefixedText StripPrefixes(std::u16string_view text) {
    PrefixedText result;
    result.shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            result.shown.push_back(text[i]);
            continue;
        }
        if (++i == text.size()) break;
        if (text[i] != u'&') result.underlined = static_cast<std::ptrdiff_t>(result.shown.size());
        result.shown.push_back(text[i]);
    }
    return result;
}

i32 DrawText(HDC dc, std::u16string_view text, const Rect& rect, u32 format) {
    PrefixedText prefixed;
    if ((format & kDtNoPrefix) == 0) {
        prefixed = StripPrefixes(text);
        text = prefixed.shown;
    }
    Size extent;
    if (!GetTextExtentExPoint(dc, text, 0, nullptr, {}, &extent)) return 0;
    i32 x = rect.left;
    i32 y = rect.top;
    if ((format & kDtCenter) != 0) {
        x += (rect.right - rect.left - extent.cx) / 2;
    } else if ((format & kDtRight) != 0) {
        x = rect.right - extent.cx;
    }
    if ((format & kDtVCenter) != 0 && (format & kDtSingleLine) != 0)
        y += (rect.bottom - rect.top - extent.cy) / 2;
    const TextAlign alignment = dc->SetTextAlign(TextAlign{});
    const bool drawn =
        ExtTextOut(dc, x, y, TextOutOptions{.clipped = (format & kDtNoClip) == 0}, &rect, text);
    dc->SetTextAlign(alignment);
    if (drawn && prefixed.underlined >= 0) Underline(dc, text, prefixed.underlined, x, y);
    return drawn ? extent.cy : 0;
}

}  // namespace mv::platform
