#include "platform/widgets/text_wrap.h"

#include <algorithm>

#include "platform/gdi_text.h"

namespace mv::platform {
namespace {

// How many units of `line` fit within `width`, at least one.
std::size_t UnitsThatFit(HDC dc, std::u16string_view line, i32 width) {
    i32 fit = 0;
    if (!GetTextExtentExPoint(dc, line, width, &fit, {}, nullptr)) return line.size();
    return std::max<std::size_t>(static_cast<std::size_t>(std::max(fit, 0)), 1);
}

void WrapParagraph(HDC dc, std::u16string_view paragraph, i32 width,
                   std::vector<std::u16string_view>& lines) {
    while (!paragraph.empty()) {
        const std::size_t fit = UnitsThatFit(dc, paragraph, width);
        if (fit >= paragraph.size()) {
            lines.push_back(paragraph);
            return;
        }
        std::size_t cut = paragraph.rfind(u' ', fit);
        if (cut == std::u16string_view::npos || cut == 0) cut = fit;
        lines.push_back(paragraph.substr(0, cut));
        paragraph.remove_prefix(cut);
        const std::size_t next = paragraph.find_first_not_of(u' ');
        paragraph.remove_prefix(next == std::u16string_view::npos ? paragraph.size() : next);
    }
}

}  // namespace

std::vector<std::u16string_view> WrapText(HDC dc, std::u16string_view text, i32 width) {
    std::vector<std::u16string_view> lines;
    while (true) {
        const std::size_t feed = text.find(u'\n');
        std::u16string_view paragraph = text.substr(0, feed);
        if (!paragraph.empty() && paragraph.back() == u'\r') paragraph.remove_suffix(1);
        if (paragraph.empty()) {
            lines.push_back(paragraph);
        } else {
            WrapParagraph(dc, paragraph, width, lines);
        }
        if (feed == std::u16string_view::npos) break;
        text.remove_prefix(feed + 1);
    }
    return lines;
}

}  // namespace mv::platform
