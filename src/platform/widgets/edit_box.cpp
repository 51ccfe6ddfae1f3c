#include "platform/widgets/edit_box.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi_draw.h"
#include "platform/gdi_text.h"
#include "platform/widgets/dialog_controls.h"
#include "platform/widgets/dialog_metrics.h"

namespace mv::platform {
namespace {

constexpr char16_t kBackCharacter = 8;
constexpr char16_t kEnterCharacter = 13;
constexpr char16_t kEscapeCharacter = 27;
constexpr std::u16string_view kLineBreak = u"\r\n";
constexpr i32 kEditMargin = 3;

// One line of the text: where it starts and its units.
struct EditLine {
    std::size_t start = 0;
    std::u16string_view text;
};

std::vector<EditLine> SplitLines(std::u16string_view text, bool multiLine) {
    if (!multiLine) return {EditLine{0, text}};
    std::vector<EditLine> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(kLineBreak, start);
        lines.push_back(EditLine{start, text.substr(start, std::min(end, text.size()) - start)});
        if (end == std::u16string_view::npos) return lines;
        start = end + kLineBreak.size();
    }
}

// The pixels from the start of `line` to its unit `units`.
i32 ExtentOf(HDC dc, std::u16string_view line, std::size_t units) {
    Size extent;
    GetTextExtentExPoint(dc, line.substr(0, units), 0, nullptr, {}, &extent);
    return extent.cx;
}

}  // namespace

std::optional<char16_t> CharacterOfKey(u32 key) {
    if (key >= 'A' && key <= 'Z') return static_cast<char16_t>(key - 'A' + 'a');
    if ((key >= '0' && key <= '9') || key == ' ') return static_cast<char16_t>(key);
    if (key == key::kBack) return kBackCharacter;
    if (key == key::kEnter) return kEnterCharacter;
    if (key == key::kEscape) return kEscapeCharacter;
    return std::nullopt;
}

void EditBox::Subclass(Window& window, bool multiLine, EditEvents events) {
    window_ = &window;
    multiLine_ = multiLine;
    events_ = std::move(events);
    SetSel(-1, -1);
    window.SetHandler([this](Window& edit, const Message& m) { Handle(edit, m); });
    window.SetFocusHandler([this](Window& edit, bool gained, Window* other) {
        edit.Invalidate();
        const auto& told = gained ? events_.focusGained : events_.focusLost;
        if (told) told(other);
    });
    window.Invalidate();
}

std::size_t EditBox::TextSize() const {
    return window_ != nullptr ? window_->Text().size() : 0;
}

void EditBox::SetSel(i32 start, i32 end) {
    const i32 size = static_cast<i32>(TextSize());
    if (start < 0) {
        start_ = end_ = size;
    } else {
        start_ = std::min(start, size);
        end_ = end < 0 ? size : std::min(end, size);
        if (end_ < start_) std::swap(start_, end_);
    }
    if (window_ != nullptr) window_->Invalidate();
}

void EditBox::ReplaceSel(std::u16string_view text) {
    if (window_ == nullptr) return;
    std::u16string whole = window_->Text();
    const std::size_t kept = whole.size() - static_cast<std::size_t>(end_ - start_);
    const std::size_t room = limit_ == 0 ? text.size() : (limit_ > kept ? limit_ - kept : 0);
    const std::u16string_view typed = text.substr(0, std::min(room, text.size()));
    whole.replace(static_cast<std::size_t>(start_), static_cast<std::size_t>(end_ - start_), typed);
    window_->SetText(whole);
    start_ = end_ = start_ + static_cast<i32>(typed.size());
    window_->Invalidate();
}

void EditBox::SetFont(Font font) {
    font_ = std::move(font);
    if (window_ != nullptr) window_->Invalidate();
}

void EditBox::Handle(Window& window, const Message& m) {
    switch (m.kind) {
        case MessageKind::kPaint:
            Paint(window);
            return;
        case MessageKind::kStylusDown:
            window.GetDisplay().SetFocus(&window);
            return;
        case MessageKind::kKeyUp:
            if (events_.key) events_.key(m);
            return;
        case MessageKind::kKeyDown: {
            if (events_.key) events_.key(m);
            const std::optional<char16_t> character = CharacterOfKey(m.key);
            if (!character) return;
            if (!events_.character || events_.character(*character)) TakeCharacter(*character);
            return;
        }
        default:
            return;
    }
}

void EditBox::TakeCharacter(char16_t character) {
    const std::u16string before = window_->Text();
    if (character == kBackCharacter) {
        if (start_ == end_ && start_ > 0) --start_;
        ReplaceSel({});
    } else if (character == kEnterCharacter) {
        if (multiLine_) ReplaceSel(kLineBreak);
    } else if (character >= u' ') {
        ReplaceSel(std::u16string_view(&character, 1));
    }
    if (window_->Text() != before && events_.changed) events_.changed();
}

void EditBox::Paint(Window& window) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect rect = window.ClientRect();
    dc->SelectPen(CreatePen(PenStyle::kSolid, DialogBorder(), kDialogText));
    dc->SelectBrush(CreateSolidBrush(window.IsEnabled() ? kDialogFace : kDialogButtonFace));
    Rectangle(dc.get(), rect.left, rect.top, rect.right, rect.bottom);
    PrepareDialogText(dc.get(), window.IsEnabled() ? kDialogText : kDialogGreyText,
                      TextAlignX::kLeft);
    if (font_) dc->SelectFont(*font_);
    TextMetrics metrics;
    if (!GetTextMetrics(dc.get(), &metrics)) return;
    const bool focused = window.GetDisplay().Focus() == &window;
    const i32 left = DialogScaled(kEditMargin);
    const std::vector<EditLine> lines = SplitLines(window.Text(), multiLine_);
    i32 y = multiLine_ ? DialogScaled(kEditMargin) : (rect.bottom - metrics.height) / 2;
    for (const EditLine& line : lines) {
        // The selection shaded on the part of it in this line; an empty one is the caret's bar.
        const std::size_t lineEnd = line.start + line.text.size();
        const std::size_t from = std::max(line.start, static_cast<std::size_t>(start_));
        const std::size_t to = std::min(lineEnd, static_cast<std::size_t>(end_));
        if (focused && from <= to && (from < to || start_ == end_)) {
            const i32 x1 = left + ExtentOf(dc.get(), line.text, from - line.start);
            const i32 x2 = left + ExtentOf(dc.get(), line.text, to - line.start);
            FillRect(dc.get(), Rect{x1, y, std::max(x2, x1 + DialogBorder()), y + metrics.height},
                     from < to ? kDialogButtonFace : kDialogText);
        }
        ExtTextOut(dc.get(), left, y, TextOutOptions{.clipped = true}, &rect, line.text);
        y += metrics.height;
    }
}

}  // namespace mv::platform
