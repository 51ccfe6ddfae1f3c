#include "platform/fonts/gdi_draw_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_text.h"

namespace mv::platform {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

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

// The lines of `text` that kLineEnd ends, or the whole text as one line.
std::vector<std::u16string_view> SplitDrawnLines(std::u16string_view text, bool singleLine) {
    std::vector<std::u16string_view> lines;
    if (singleLine) {
        lines.push_back(text);
        return lines;
    }
    for (;;) {
        const std::size_t end = text.find(kLineEnd);
        lines.push_back(text.substr(0, end));
        if (end == std::u16string_view::npos) return lines;
        text.remove_prefix(end + kLineEnd.size());
    }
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
    Rect kept = rect;
    return DrawText(dc, text, &kept, format);
}

i32 DrawText(HDC dc, std::u16string_view text, Rect* rect, u32 format) {
    if (rect == nullptr) return 0;
    PrefixedText prefixed;
    if ((format & kDtNoPrefix) == 0) {
        prefixed = StripPrefixes(text);
        text = prefixed.shown;
    }
    const bool singleLine = (format & kDtSingleLine) != 0;
    const std::vector<std::u16string_view> lines = SplitDrawnLines(text, singleLine);
    std::vector<i32> widths;
    i32 widest = 0;
    i32 lineHeight = 0;
    for (const std::u16string_view line : lines) {
        Size extent;
        if (!GetTextExtentExPoint(dc, line, 0, nullptr, {}, &extent)) return 0;
        widths.push_back(extent.cx);
        widest = std::max(widest, extent.cx);
        lineHeight = extent.cy;
    }
    const i32 height = lineHeight * static_cast<i32>(lines.size());
    if ((format & kDtCalcRect) != 0) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    i32 y = rect->top;
    if ((format & kDtVCenter) != 0 && singleLine) y += (rect->bottom - rect->top - lineHeight) / 2;
    const TextAlign alignment = dc->SetTextAlign(TextAlign{});
    const TextOutOptions options{.clipped = (format & kDtNoClip) == 0};
    bool drawn = true;
    // Where the line starts in the shown text, to find the underlined character's line.
    std::ptrdiff_t lineStart = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u16string_view line = lines[i];
        i32 x = rect->left;
        if ((format & kDtCenter) != 0) {
            x += (rect->right - rect->left - widths[i]) / 2;
        } else if ((format & kDtRight) != 0) {
            x = rect->right - widths[i];
        }
        const bool lineDrawn = ExtTextOut(dc, x, y, options, rect, line);
        const std::ptrdiff_t underlined = prefixed.underlined - lineStart;
        if (lineDrawn && underlined >= 0 && underlined < std::ssize(line))
            Underline(dc, line, underlined, x, y);
        drawn = drawn && lineDrawn;
        lineStart += std::ssize(line) + std::ssize(kLineEnd);
        y += lineHeight;
    }
    dc->SetTextAlign(alignment);
    return drawn ? height : 0;
}

}  // namespace mv::platform
