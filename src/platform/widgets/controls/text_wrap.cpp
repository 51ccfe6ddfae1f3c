#include "platform/widgets/controls/text_wrap.h"

#include <algorithm>
#include <optional>

#include "platform/fonts/gdi_text.h"

namespace mv::platform {
namespace {

constexpr std::u16string_view kEllipsis = u"\u2026";

// How many units of `line` fit within `width`; none when it cannot be measured.
std::optional<std::size_t> UnitsThatFit(HDC dc, std::u16string_view line, i32 width) {
    i32 fit = 0;
    if (!GetTextExtentExPoint(dc, line, width, &fit, {}, nullptr)) return std::nullopt;
    return static_cast<std::size_t>(std::max(fit, 0));
}

void WrapParagraph(HDC dc, std::u16string_view paragraph, i32 width,
                   std::vector<std::u16string>& lines) {
    while (!paragraph.empty()) {
        const std::size_t fit = UnitsThatFit(dc, paragraph, width).value_or(paragraph.size());
        if (fit >= paragraph.size()) {
            lines.emplace_back(paragraph);
            return;
        }
        std::size_t cut = paragraph.rfind(u' ', fit);
        if (cut == std::u16string_view::npos) {
            cut = std::min(paragraph.find(u' '), paragraph.size());
            lines.push_back(CutWithEllipsis(dc, paragraph.substr(0, cut), width));
        } else if (paragraph.find_first_not_of(u' ') < cut) {
            // A line of blanks alone would show nothing.
            lines.emplace_back(paragraph.substr(0, cut));
        }
        paragraph.remove_prefix(cut);
        const std::size_t next = paragraph.find_first_not_of(u' ');
        paragraph.remove_prefix(next == std::u16string_view::npos ? paragraph.size() : next);
    }
}

}  // namespace

std::vector<std::u16string> WrapText(HDC dc, std::u16string_view text, i32 width) {
    std::vector<std::u16string> lines;
    while (true) {
        const std::size_t feed = text.find(u'\n');
        std::u16string_view paragraph = text.substr(0, feed);
        if (!paragraph.empty() && paragraph.back() == u'\r') paragraph.remove_suffix(1);
        if (paragraph.empty()) {
            lines.emplace_back();
        } else {
            WrapParagraph(dc, paragraph, width, lines);
        }
        if (feed == std::u16string_view::npos) break;
        text.remove_prefix(feed + 1);
    }
    return lines;
}

std::u16string CutWithEllipsis(HDC dc, std::u16string_view line, i32 width) {
    const std::optional<std::size_t> whole = UnitsThatFit(dc, line, width);
    if (!whole || *whole >= line.size()) return std::u16string(line);
    Size ellipsis;
    if (!GetTextExtentExPoint(dc, kEllipsis, 0, nullptr, {}, &ellipsis))
        return std::u16string(line);
    const std::size_t kept = UnitsThatFit(dc, line, width - ellipsis.cx).value_or(0);
    return std::u16string(line.substr(0, std::min(kept, line.size()))) + std::u16string(kEllipsis);
}

}  // namespace mv::platform
