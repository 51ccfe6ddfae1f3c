#include "platform/widgets/controls/caption_lines.h"

#include <algorithm>
#include <string>

#include "platform/draw/device_caps.h"
#include "platform/fonts/gdi_draw_text.h"
#include "platform/fonts/gdi_text.h"
#include "platform/widgets/controls/text_wrap.h"

namespace mv::platform {
namespace {

// The smallest size a caption shrinks to so that its longest word fits.
constexpr i32 kSmallestCaptionPoints = 7;
constexpr i32 kPointsPerInch = 72;

// The em of the font selected into `dc`; 0 when it cannot be measured.
i32 SelectedEm(HDC dc) {
    TextMetrics metrics;
    if (!GetTextMetrics(dc, &metrics)) return 0;
    return metrics.height - metrics.internalLeading;
}

// The lines of `text` on lines of `width` as WrapCaption breaks them, each paragraph of it on
// lines of its own.
std::vector<std::u16string_view> CaptionLines(std::u16string_view text, i32 width, i32 extra,
                                              const CaptionFit& fit) {
    std::vector<std::u16string_view> lines;
    while (true) {
        const std::size_t feed = text.find(u'\n');
        std::u16string_view paragraph = text.substr(0, feed);
        if (!paragraph.empty() && paragraph.back() == u'\r') paragraph.remove_suffix(1);
        const std::optional<i32> fits = fit(paragraph, width);
        if (!fits || static_cast<std::size_t>(*fits) >= paragraph.size()) {
            lines.push_back(paragraph);
        } else {
            for (const std::u16string_view line : WrapCaption(paragraph, *fits, width, extra, fit))
                lines.push_back(line);
        }
        if (feed == std::u16string_view::npos) return lines;
        text.remove_prefix(feed + 1);
    }
}

// Lines of `text` one after the other from the top of `inner`, as many as it holds.
std::vector<Rect> TopLineRects(const Rect& inner, std::size_t lines, i32 lineHeight) {
    std::vector<Rect> rects;
    for (std::size_t i = 0; i < lines; ++i) {
        const i32 top = inner.top + static_cast<i32>(i) * lineHeight;
        rects.push_back(Rect{inner.left, top, inner.right, top + lineHeight});
    }
    return rects;
}

// Draws `text` in the font selected into `dc` across `inner`. Draws nothing and answers false
// when a word is wider than its line or the lines are taller than `inner`, unless `last`, which
// cuts such a word with an ellipsis and ends the last line that fits with one.
bool DrawCaptionLines(HDC dc, std::u16string_view text, const Rect& inner,
                      const CaptionPlacement& placement, bool last) {
    const i32 lineWidth = inner.right - inner.left;
    const u32 format = placement.format | kDtVCenter | kDtSingleLine | kDtNoClip | kDtNoPrefix;
    const CaptionFit fit = [dc](std::u16string_view rest, i32 width) -> std::optional<i32> {
        i32 fits = 0;
        if (!GetTextExtentExPoint(dc, rest, width, &fits, {}, nullptr)) return std::nullopt;
        return fits;
    };
    Size letter;
    GetTextExtentExPoint(dc, u"X", 0, nullptr, {}, &letter);
    const i32 extra = placement.widerFollowingLines ? letter.cx : 0;
    const std::vector<std::u16string_view> lines = CaptionLines(text, lineWidth, extra, fit);
    const std::size_t room =
        static_cast<std::size_t>(std::max(1, (inner.bottom - inner.top) / std::max(letter.cy, 1)));
    if (!last && lines.size() > room) return false;
    const std::size_t kept = std::min(lines.size(), room);
    std::vector<std::u16string> shown;
    for (std::size_t i = 0; i < kept; ++i) {
        // The last line kept holds all the rest of the caption, so that a cut shows.
        std::u16string line(lines[i]);
        for (std::size_t j = i + 1; i + 1 == kept && j < lines.size(); ++j)
            line.append(u" ").append(lines[j]);
        shown.push_back(CutWithEllipsis(dc, line, lineWidth + (i == 0 ? 0 : extra)));
        if (!last && shown.back() != line) return false;
    }
    const std::vector<Rect> places = (placement.format & kDtVCenter) != 0
                                         ? CaptionLineRects(inner, shown.size(), letter.cy)
                                         : TopLineRects(inner, shown.size(), letter.cy);
    for (std::size_t i = 0; i < shown.size(); ++i)
        DrawText(dc, shown[i], places[i], format);
    return true;
}

}  // namespace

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

std::vector<Rect> CaptionLineRects(const Rect& inner, std::size_t lines, i32 lineHeight) {
    std::vector<Rect> rects;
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
        rects.push_back(Rect{inner.left, static_cast<i32>(top + i * pitch), inner.right,
                             static_cast<i32>(top + (i + 1) * pitch)});
    }
    return rects;
}

void DrawFittedCaption(HDC dc, std::u16string_view text, const Rect& inner,
                       CaptionPlacement placement) {
    if (dc == nullptr) return;
    const i32 em = SelectedEm(dc);
    const i32 legible = kSmallestCaptionPoints * GetDeviceCaps(dc, kLogPixelsY) / kPointsPerInch;
    const i32 smallest = std::min(em, legible);
    if (DrawCaptionLines(dc, text, inner, placement, em <= smallest)) return;
    const Font original = dc->SelectedFont();
    for (i32 size = em - 1; size >= smallest; --size) {
        Font smaller = original;
        smaller.height = -std::max(size, 1);
        dc->SelectFont(smaller);
        if (DrawCaptionLines(dc, text, inner, placement, size == smallest)) break;
    }
    dc->SelectFont(original);
}

}  // namespace mv::platform
