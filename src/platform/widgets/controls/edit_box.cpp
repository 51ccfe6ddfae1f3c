#include "platform/widgets/controls/edit_box.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_text.h"
#include "platform/input/key_names.h"
#include "platform/widgets/controls/dialog_controls.h"
#include "platform/widgets/controls/dialog_metrics.h"

namespace mv::platform {
namespace {

constexpr char16_t kEnterCharacter = 13;
constexpr char16_t kPasswordStar = u'*';
constexpr std::u16string_view kLineBreak = u"\r\n";
// The gap from the frame to the text: a line a little wider than the lines of a page.
constexpr i32 kEditMargin = 3;
constexpr i32 kLineEditMargin = 4;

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

std::u16string EditBox::Shown() const {
    if (window_ == nullptr) return {};
    return password_ ? std::u16string(window_->Text().size(), kPasswordStar) : window_->Text();
}

void EditBox::SetSel(i32 start, i32 end) {
    FollowText();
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
    FollowText();
    std::u16string whole = window_->Text();
    const std::size_t kept = whole.size() - static_cast<std::size_t>(end_ - start_);
    const std::size_t room = limit_ == 0 ? text.size() : (limit_ > kept ? limit_ - kept : 0);
    const std::u16string_view typed = text.substr(0, std::min(room, text.size()));
    whole.replace(static_cast<std::size_t>(start_), static_cast<std::size_t>(end_ - start_), typed);
    window_->SetText(whole);
    known_ = whole;
    start_ = end_ = start_ + static_cast<i32>(typed.size());
    window_->Invalidate();
}

void EditBox::MoveCaret(i32 at) {
    start_ = end_ = at;
    if (window_ != nullptr) window_->Invalidate();
}

void EditBox::SetFont(Font font) {
    font_ = std::move(font);
    if (window_ != nullptr) window_->Invalidate();
}

void EditBox::SetPassword(bool password) {
    password_ = password;
    if (window_ != nullptr) window_->Invalidate();
}

// A text set from outside the edit puts the caret at its end.
void EditBox::FollowText() {
    if (window_ == nullptr || window_->Text() == known_) return;
    known_ = window_->Text();
    start_ = end_ = static_cast<i32>(known_.size());
}

void EditBox::Handle(Window& window, const Message& m) {
    FollowText();
    switch (m.kind) {
        case MessageKind::kPaint:
            Paint(window);
            return;
        case MessageKind::kStylusDown:
            window.GetDisplay().SetFocus(&window);
            PlaceCaret(m.x, m.y);
            return;
        case MessageKind::kKeyUp:
            keyTaken_ = false;
            if (events_.key && events_.key(m)) return;
            if (!UsesKey(m.key)) window.GetDisplay().PassKeyOn(m);
            return;
        case MessageKind::kKeyDown:
            keyTaken_ = events_.key && events_.key(m);
            if (!keyTaken_ && !TakeKey(m)) window.GetDisplay().PassKeyOn(m);
            return;
        case MessageKind::kChar:
            if (!std::exchange(keyTaken_, false)) TakeCharacter(static_cast<char16_t>(m.key));
            return;
        default:
            return;
    }
}

// The keys that type a character are the edit's too: their going down and up reach no dialog.
bool EditBox::UsesKey(u32 key) const {
    switch (key) {
        case key::kBack:
        case key::kDelete:
        case key::kLeft:
        case key::kRight:
        case key::kHome:
        case key::kEnd:
            return true;
        case key::kEnter:
            return multiLine_;
        default:
            return CharacterOfKey(key).has_value();
    }
}

bool EditBox::TakeKey(const Message& key) {
    if (!UsesKey(key.key)) return false;
    for (u32 press = 0; press < std::max<u32>(key.repeat, 1); ++press) {
        // Each press of a held key sees the text the press before it left.
        const i32 size = static_cast<i32>(TextSize());
        switch (key.key) {
            case key::kBack:
                Edit([this] {
                    if (start_ == end_ && start_ > 0) --start_;
                    ReplaceSel({});
                });
                break;
            case key::kDelete:
                Edit([this, size] {
                    if (start_ == end_ && end_ < size) ++end_;
                    ReplaceSel({});
                });
                break;
            case key::kLeft:
                MoveCaret(start_ == end_ ? std::max(start_ - 1, 0) : start_);
                break;
            case key::kRight:
                MoveCaret(start_ == end_ ? std::min(end_ + 1, size) : end_);
                break;
            case key::kHome:
                MoveCaret(0);
                break;
            case key::kEnd:
                MoveCaret(size);
                break;
            case key::kEnter:
                TakeCharacter(kEnterCharacter);
                break;
            default:
                // A key that types comes back as its character.
                return true;
        }
    }
    return true;
}

void EditBox::TakeCharacter(char16_t character) {
    if (events_.character && !events_.character(character)) return;
    if (character == kEnterCharacter) {
        if (multiLine_) Edit([this] { ReplaceSel(kLineBreak); });
    } else if (character >= u' ') {
        Edit([this, character] { ReplaceSel(std::u16string_view(&character, 1)); });
    }
}

// A change the user makes, told to the owner when the text changed.
void EditBox::Edit(const std::function<void()>& change) {
    const std::u16string before = window_->Text();
    change();
    if (window_->Text() != before && events_.changed) events_.changed();
}

void EditBox::PrepareText(HDC dc) const {
    PrepareDialogText(dc, window_->IsEnabled() ? kDialogText : kDialogGreyText, TextAlignX::kLeft);
    if (font_) dc->SelectFont(*font_);
}

i32 EditBox::FirstLineTop(i32 lineHeight) const {
    return multiLine_ ? DialogScaled(kEditMargin) : (window_->ClientRect().bottom - lineHeight) / 2;
}

i32 EditBox::LeftMargin() const {
    return DialogScaled(multiLine_ ? kEditMargin : kLineEditMargin);
}

void EditBox::PlaceCaret(i32 x, i32 y) {
    const std::unique_ptr<DeviceContext> dc = window_->GetDC();
    PrepareText(dc.get());
    TextMetrics metrics;
    if (!GetTextMetrics(dc.get(), &metrics) || metrics.height <= 0) return;
    const std::u16string shown = Shown();
    const std::vector<EditLine> lines = SplitLines(shown, multiLine_);
    const i32 row = (y - FirstLineTop(metrics.height)) / metrics.height;
    const EditLine& line =
        lines[static_cast<std::size_t>(std::clamp(row, 0, static_cast<i32>(lines.size()) - 1))];
    const i32 along = x - LeftMargin() + (multiLine_ ? 0 : scroll_);
    // The boundary between units nearest the tap.
    std::size_t best = 0;
    i32 bestDistance = std::abs(along);
    for (std::size_t units = 1; units <= line.text.size(); ++units) {
        const i32 distance = std::abs(ExtentOf(dc.get(), line.text, units) - along);
        if (distance < bestDistance) {
            best = units;
            bestDistance = distance;
        }
    }
    MoveCaret(static_cast<i32>(line.start + best));
}

void EditBox::Paint(Window& window) {
    const std::unique_ptr<DeviceContext> dc = window.GetDC();
    const Rect rect = window.ClientRect();
    dc->SelectPen(CreatePen(PenStyle::kSolid, DialogBorder(), kDialogText));
    dc->SelectBrush(CreateSolidBrush(window.IsEnabled() ? kDialogFace : kDialogButtonFace));
    Rectangle(dc.get(), rect.left, rect.top, rect.right, rect.bottom);
    PrepareText(dc.get());
    TextMetrics metrics;
    if (!GetTextMetrics(dc.get(), &metrics)) return;
    const bool focused = window.GetDisplay().Focus() == &window;
    const i32 margin = LeftMargin();
    const std::u16string shown = Shown();
    const std::vector<EditLine> lines = SplitLines(shown, multiLine_);
    if (!multiLine_) {
        // One line scrolls sideways just enough to keep the caret inside its frame.
        const i32 room = std::max(rect.right - 2 * margin, 1);
        const i32 caret = ExtentOf(dc.get(), shown, static_cast<std::size_t>(end_));
        scroll_ = std::clamp(scroll_, std::max(caret - room, 0), caret);
    }
    const i32 left = margin - (multiLine_ ? 0 : scroll_);
    const Rect inside{DialogBorder(), DialogBorder(), rect.right - DialogBorder(),
                      rect.bottom - DialogBorder()};
    i32 y = FirstLineTop(metrics.height);
    for (const EditLine& line : lines) {
        // The selection shaded on the part of it in this line; an empty one is the caret's bar.
        const std::size_t lineEnd = line.start + line.text.size();
        const std::size_t from = std::max(line.start, static_cast<std::size_t>(start_));
        const std::size_t to = std::min(lineEnd, static_cast<std::size_t>(end_));
        if (focused && from <= to && (from < to || start_ == end_)) {
            const i32 x1 = left + ExtentOf(dc.get(), line.text, from - line.start);
            const i32 x2 = left + ExtentOf(dc.get(), line.text, to - line.start);
            FillRect(
                dc.get(),
                Overlap(inside, Rect{x1, y, std::max(x2, x1 + DialogBorder()), y + metrics.height}),
                from < to ? kDialogButtonFace : kDialogText);
        }
        ExtTextOut(dc.get(), left, y, TextOutOptions{.clipped = true}, &inside, line.text);
        y += metrics.height;
    }
}

}  // namespace mv::platform
