#include "ui/text_input_line.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/fonts/gdi_draw_text.h"
#include "platform/fonts/gdi_text.h"
#include "platform/widgets/controls/caption_lines.h"

namespace mv {
namespace {

constexpr std::u16string_view kCaret = u"|";
constexpr platform::ColourRef kPromptColour = 0x808080;

// One part of the line: the characters it shows, the same as DrawText is given them (a literal
// "&" doubled, the pending character marked to be underlined), and the cursor position of its
// first character.
struct LineSegment {
    std::u16string shown;
    std::u16string drawn;
    i32 firstPosition = 0;
};

std::u16string Escaped(std::u16string_view text) {
    std::u16string drawn;
    drawn.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'&') drawn.push_back(u'&');
        drawn.push_back(c);
    }
    return drawn;
}

LineSegment Segment(std::u16string_view text, i32 firstPosition) {
    return LineSegment{std::u16string(text), Escaped(text), firstPosition};
}

i32 TextWidth(platform::HDC dc, std::u16string_view text) {
    platform::Size size;
    if (!platform::GetTextExtentExPoint(dc, text, 0, nullptr, {}, &size)) return 0;
    return size.cx;
}

// Drops the first shown character and what draws it.
void DropFirst(LineSegment& segment) {
    segment.shown.erase(0, 1);
    segment.drawn.erase(0, segment.drawn.starts_with(u'&') ? 2 : 1);
    ++segment.firstPosition;
}

// Drops the last shown character and what draws it.
void DropLast(LineSegment& segment) {
    segment.shown.pop_back();
    segment.drawn.pop_back();
    if (segment.drawn.ends_with(u'&')) segment.drawn.pop_back();
}

}  // namespace

void TextInputLine::SetText(std::u16string_view text) {
    text_ = text;
    cursor_ = GetLength();
}

void TextInputLine::SetCursor(i32 position) {
    cursor_ = std::clamp(position, 0, GetLength());
}

void TextInputLine::Clear() {
    text_.clear();
    mode_ = kInsert;
    cursor_ = 0;
    pendingKey_ = nullptr;
}

void TextInputLine::PutChar(char16_t character) {
    const auto at = static_cast<std::size_t>(std::clamp(cursor_, 0, GetLength()));
    if (mode_ == kInsert) {
        text_.insert(at, 1, character);
        cursor_ = static_cast<i32>(at) + 1;
    } else if (mode_ == kPending) {
        if (at == text_.size()) text_.push_back(u' ');
        text_[at] = character;
    }
}

void TextInputLine::Backspace() {
    if (cursor_ > 0 && cursor_ <= GetLength()) {
        text_.erase(static_cast<std::size_t>(cursor_) - 1, 1);
        --cursor_;
    }
    mode_ = kInsert;
}

i32 TextInputLine::HitTest(i32 x, i32 y) const {
    for (const CharCell& cell : cells_) {
        const platform::Rect& r = cell.rect;
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return cell.position;
    }
    return -1;
}

void TextInputLine::Draw(platform::HDC dc, const platform::Rect& rect, std::u16string_view prompt) {
    cells_.clear();
    const auto cursor = static_cast<std::size_t>(std::clamp(cursor_, 0, GetLength()));
    const std::u16string_view text = text_;
    std::array<LineSegment, 3> segments;
    std::size_t count = 0;
    if (mode_ == kInsert) {
        segments = {Segment(text.substr(0, cursor), 0), Segment(kCaret, 0),
                    Segment(text.substr(cursor), static_cast<i32>(cursor))};
        count = 3;
    } else if (mode_ == kPending && cursor < text.size()) {
        LineSegment pending = Segment(text.substr(cursor, 1), 0);
        pending.drawn.insert(0, 1, u'&');
        segments = {Segment(text.substr(0, cursor), 0), std::move(pending),
                    Segment(text.substr(cursor + 1), static_cast<i32>(cursor) + 1)};
        count = 3;
    } else if (mode_ == kPending) {
        segments[0] = Segment(text, 0);
        count = 2;
    }
    const i32 caretWidth = TextWidth(dc, kCaret);
    i32 x = rect.left;
    for (std::size_t s = 0; s < count; ++s) {
        LineSegment& segment = segments[s];
        i32 width = TextWidth(dc, segment.shown);
        if (s == 0) {
            while (!segment.shown.empty() && x + width > rect.right - 2 * caretWidth) {
                DropFirst(segment);
                width = TextWidth(dc, segment.shown);
            }
        } else if (s == 2) {
            while (!segment.shown.empty() && x + width > rect.right) {
                DropLast(segment);
                width = TextWidth(dc, segment.shown);
            }
        }
        platform::DrawText(dc, segment.drawn, platform::Rect{x, rect.top, x + width, rect.bottom},
                           0);
        // An empty text before the cursor has no place of its own: the caret's follows.
        if (s != 1 && !(s == 0 && segment.shown.empty())) {
            std::vector<i32> widths;
            i64 sum = 0;
            for (std::size_t i = 0; i <= segment.shown.size(); ++i) {
                const std::u16string_view one =
                    i < segment.shown.size() ? std::u16string_view(segment.shown).substr(i, 1)
                                             : std::u16string_view(u"\0", 1);
                widths.push_back(TextWidth(dc, one));
                sum += widths.back();
            }
            const f64 scale = sum == 0 ? 0.0 : static_cast<f64>(width) / static_cast<f64>(sum);
            i32 cellLeft = x;
            for (std::size_t i = 0; i < widths.size(); ++i) {
                const bool last = s == 2 && i + 1 == widths.size();
                const i32 cellRight =
                    last ? rect.right : cellLeft + static_cast<i32>(widths[i] * scale + 0.5);
                cells_.push_back(CharCell{{cellLeft, rect.top, cellRight, rect.bottom},
                                          segment.firstPosition + static_cast<i32>(i)});
                cellLeft = cellRight;
            }
        }
        x += width;
    }
    if (text.empty() && !prompt.empty()) {
        const platform::ColourRef colour = dc->SetTextColour(kPromptColour);
        platform::DrawFittedCaption(dc, prompt,
                                    platform::Rect{x, rect.top, rect.right, rect.bottom}, {});
        dc->SetTextColour(colour);
    }
}

}  // namespace mv
