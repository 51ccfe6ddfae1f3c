#include "ui/caption_lines.h"

#include <algorithm>

namespace mv {

std::vector<std::u16string_view> WrapCaption(std::u16string_view text, i32 firstFit, i32 width,
                                             i32 extra, const CaptionFit& fit) {
    std::vector<std::u16string_view> lines;
    std::u16string_view rest = text;
    std::size_t fits = static_cast<std::size_t>(std::max(firstFit, 0));
    while (fits < rest.size()) {
        std::size_t blank = rest.find_last_of(u' ', fits);
        // A first word that does not fit stays whole.
        if (blank == std::u16string_view::npos) blank = rest.find(u' ');
        if (blank == std::u16string_view::npos) break;
        lines.push_back(rest.substr(0, blank));
        rest.remove_prefix(blank + 1);
        const std::optional<i32> next = fit(rest, width + extra);
        if (!next) break;
        fits = static_cast<std::size_t>(std::max(*next, 0));
    }
    lines.push_back(rest);
    return lines;
}

std::vector<platform::Rect> CaptionLineRects(const platform::Rect& inner, std::size_t lines,
                                             i32 lineHeight) {
    std::vector<platform::Rect> rects;
    if (lines == 0) return rects;
    const i64 available = i64{inner.bottom} - inner.top;
    const i64 count = static_cast<i64>(lines);
    i64 top = inner.top;
    i64 pitch = available / count;
    if (pitch > lineHeight) {
        top += (available - count * lineHeight) / 2;
        pitch = lineHeight;
    }
    for (i64 i = 0; i < count; ++i) {
        rects.push_back(platform::Rect{inner.left, static_cast<i32>(top + i * pitch), inner.right,
                                       static_cast<i32>(top + (i + 1) * pitch)});
    }
    return rects;
}

}  // namespace mv
