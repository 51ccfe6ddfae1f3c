// How the keyboard paints itself: the keys and buttons, the framed edit line, and the candidate
// rows with their numbers, ticks, selection and the T9 match.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/draw/device_caps.h"
#include "platform/draw/gdi_blit.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/fonts/gdi_draw_text.h"
#include "platform/fonts/gdi_text.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "search/t9_key_map.h"
#include "search/virt_keyboard.h"
#include "ui/lang/image_cache.h"
#include "ui/menus/dialog_services.h"
#include "ui/menus/menu_font_selector.h"
#include "ui/menus/ui_scale.h"

namespace mv {
namespace {

constexpr platform::ColourRef kSelectedRowFill = 0x86C3E9;
constexpr platform::ColourRef kT9MatchFill = 0xF99F00;
constexpr platform::ColourRef kT9MatchText = 0xFFFFFF;
constexpr platform::ColourRef kSeparator = 0x808080;
constexpr platform::ColourRef kBlack = 0;
constexpr platform::ColourRef kTickKey = 0xFF00FF;
constexpr i32 kRowCorner = 5;
constexpr i32 kEditInset = 5;
constexpr f64 kEditLineWidthShare = 0.833;
constexpr std::u16string_view kEllipsis = u"...";
// A tick this much shorter than the large font is drawn as tall as the font.
constexpr f64 kTickStretch = 1.4;

i32 RoundedToInt(f64 value) {
    return static_cast<i32>(std::lround(value));
}

platform::Size Extent(platform::HDC dc, std::u16string_view text) {
    platform::Size size;
    platform::GetTextExtentExPoint(dc, text, 0, nullptr, {}, &size);
    return size;
}

// The text's own characters, no prefix processing.
void DrawPlain(platform::HDC dc, std::u16string_view text, const platform::Rect& rect,
               u32 format = 0) {
    platform::DrawText(dc, text, rect, format | platform::kDtNoPrefix);
}

void DrawLine(platform::HDC dc, i32 x0, i32 y0, i32 x1, i32 y1, platform::ColourRef colour) {
    const platform::Pen pen = dc->SelectPen(platform::Pen{.colour = colour});
    const std::array<platform::Point, 2> line{platform::Point{x0, y0}, platform::Point{x1, y1}};
    platform::Polyline(dc, line);
    dc->SelectPen(pen);
}

// The device state the list changes, put back when it ends.
class TextState {
public:
    explicit TextState(platform::HDC dc)
        : dc_(dc),
          mode_(dc->Background()),
          background_(dc->BackgroundColour()),
          colour_(dc->TextColour()) {}
    ~TextState() {
        dc_->SetBackgroundMode(mode_);
        dc_->SetBackgroundColour(background_);
        dc_->SetTextColour(colour_);
    }
    TextState(const TextState&) = delete;
    TextState& operator=(const TextState&) = delete;

private:
    platform::HDC dc_;
    platform::BackgroundMode mode_;
    platform::ColourRef background_;
    platform::ColourRef colour_;
};

}  // namespace

void VirtKeyboard::Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    AdvancedMenu::Draw(dc, left, top, right, bottom);
    if (dc == nullptr) return;
    const platform::TextAlign alignment = dc->SetTextAlign(platform::TextAlign{});
    i32 largeFont = 0;
    i32 smallFont = 0;
    PointsToLogicalHeight(GetRowHeight(), platform::GetDeviceCaps(dc, platform::kLogPixelsY),
                          largeFont, smallFont);
    {
        const TextState state(dc);
        if (!t9Mode_) DrawEditLine(dc, left, top, right, largeFont);
        DrawRows(dc, largeFont, smallFont);
    }
    dc->SetTextAlign(alignment);
    DrawControls(dc);
}

void VirtKeyboard::DrawEditLine(platform::HDC dc, i32 left, i32 top, i32 right, i32 largeFont) {
    const MenuFontSelector font(dc, largeFont);
    dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    dc->SetTextColour(kBlack);
    std::u16string_view measured = prompt_;
    if (const ContentEntry* entry = GetSelectedEntry()) {
        measured = entry->Name();
    } else if (!edit_.GetText().empty()) {
        measured = edit_.GetText();
    }
    const i32 height = Extent(dc, measured.empty() ? u"0" : measured).cy;
    const i32 editRight = RoundedToInt((right - left) * kEditLineWidthShare);
    const i32 frameTop = top + kEditInset;
    const i32 frameBottom = frameTop + height + 4;
    const std::array<platform::Point, 5> frame{
        platform::Point{left + 3, frameTop}, platform::Point{editRight - 4, frameTop},
        platform::Point{editRight - 4, frameBottom - 1}, platform::Point{left + 3, frameBottom - 1},
        platform::Point{left + 3, frameTop}};
    const platform::Pen pen = dc->SelectPen(platform::Pen{.colour = kBlack});
    platform::Polyline(dc, frame);
    dc->SelectPen(pen);
    edit_.Draw(dc, platform::Rect{left + kEditInset, frameTop, editRight - 2, frameTop + height},
               prompt_);
}

i32 VirtKeyboard::FitRowText(platform::HDC dc, std::u16string_view name) const {
    const i32 room = listArea_.right - listArea_.left - 10;
    i32 left = rowScroll_;
    i32 count = 0;
    while (!name.empty() && left > 0 && Extent(dc, name).cx > room) {
        name.remove_prefix(std::min<std::size_t>(3, name.size()));
        left -= 3;
        count += 3;
    }
    return count;
}

void VirtKeyboard::DrawRows(platform::HDC dc, i32 largeFont, i32 smallFont) {
    const std::span<const u32> candidates = GetCandidates();
    const i32 rowHeight = GetRowHeight();
    rowsPerPage_ = (listArea_.bottom - listArea_.top) / rowHeight;
    i32 tallTick = 0;
    i32 tickOffset = 0;
    PointsToPixels(rowHeight, tallTick, tickOffset);
    ImageCache* images = GetImageCache();
    platform::MemoryBitmap* ticked = images != nullptr && ticks_ != nullptr
                                         ? images->GetBitmap(u"selected", u"", u"", false)
                                         : nullptr;
    platform::MemoryBitmap* unticked =
        ticked != nullptr ? images->GetBitmap(u"unselected", u"", u"", false) : nullptr;
    const std::unique_ptr<platform::DeviceContext> memoryDc = platform::CreateCompatibleDC(dc);
    std::u16string typed = edit_.GetText();
    platform::LowerCaseInPlace(typed);
    const i32 listWidth = listArea_.right - listArea_.left;
    dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    dc->SetTextColour(kBlack);

    for (i32 i = 0; topRow_ >= 0 && i64{topRow_} + i < RowCount() && i <= rowsPerPage_; ++i) {
        const i32 row = topRow_ + i;
        const u32 entryNumber = candidates[static_cast<std::size_t>(row)];
        const ContentEntry& entry = content_->Entry(entryNumber);
        const i32 rowTop = listArea_.top + rowHeight * i;
        const bool selected = static_cast<i32>(entryNumber) == selectedEntry_;
        if (selected) {
            const platform::Brush brush =
                dc->SelectBrush(platform::Brush{.colour = kSelectedRowFill});
            platform::RoundRect(dc, listArea_.left + 2, rowTop + 1, listArea_.right + 2,
                                rowTop + 1 + rowHeight, kRowCorner, kRowCorner);
            dc->SelectBrush(brush);
        }
        i32 x = listArea_.left + 5;
        checkColumnWidth_ = 0;
        if (ticked != nullptr && unticked != nullptr) {
            const f64 scale = GetUiScale();
            const i32 width = RoundedToInt(ticked->Width() * scale);
            const i32 height = RoundedToInt(ticked->Height() * scale);
            platform::MemoryBitmap& image =
                GetCheck(static_cast<i32>(entryNumber)) ? *ticked : *unticked;
            i32 drawnWidth = width;
            i32 drawnHeight = height;
            i32 imageTop = rowTop + rowHeight - 3 - height;
            i32 gap = 5;
            if (height > 0 && static_cast<f64>(tallTick) / height > kTickStretch) {
                drawnHeight = tallTick;
                drawnWidth = width * tallTick / height;
                imageTop = rowTop - 3 + tickOffset;
                gap = tallTick * 5 / height;
            }
            memoryDc->SelectBitmap(image.Get());
            platform::TransparentImage(dc, x, imageTop, drawnWidth, drawnHeight, memoryDc.get(), 0,
                                       0, ticked->Width(), ticked->Height(), kTickKey);
            memoryDc->SelectBitmap(nullptr);
            checkColumnWidth_ = RoundedToInt(gap * scale + drawnWidth);
            x += checkColumnWidth_;
        }
        {
            const MenuFontSelector font(dc, largeFont);
            std::u16string_view name = entry.Name();
            i32 leftOut = 0;
            if (row == selectedRow_) {
                leftOut = FitRowText(dc, name);
                rowScroll_ = leftOut;
            }
            // The name in up to three parts: before the T9 match, the match, after it.
            std::array<std::u16string_view, 3> parts{name, {}, {}};
            if (t9Mode_ && !typed.empty()) {
                const std::u16string t9Form(GetT9KeyMap().Convert(name));
                const std::size_t at = t9Form.find(typed);
                if (at != std::u16string::npos && at < name.size()) {
                    parts[0] = name.substr(0, at);
                    parts[1] = name.substr(at, typed.size());
                    parts[2] = name.substr(std::min(name.size(), at + typed.size()));
                }
            }
            auto skip = static_cast<std::size_t>(leftOut);
            for (std::size_t p = 0; p < parts.size(); ++p) {
                std::u16string_view part = parts[p];
                const std::size_t dropped = std::min(skip, part.size());
                part.remove_prefix(dropped);
                skip -= dropped;
                if (part.empty()) continue;
                const platform::Size size = Extent(dc, part);
                const i32 room = std::max(0, listWidth - x - 5);
                const platform::Rect place{x, rowTop + rowHeight - size.cy, x + room,
                                           rowTop + rowHeight};
                if (p == 1) {
                    dc->SetBackgroundMode(platform::BackgroundMode::kOpaque);
                    dc->SetBackgroundColour(kT9MatchFill);
                    dc->SetTextColour(kT9MatchText);
                }
                DrawPlain(dc, part, place);
                dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
                dc->SetTextColour(kBlack);
                x += std::min(size.cx, room);
            }
        }
        if (row != 0 && row != selectedRow_ && row - 1 != selectedRow_)
            DrawLine(dc, 2, rowTop - 2, listWidth + 2, rowTop - 2, kSeparator);
        const MenuFontSelector font(dc, smallFont);
        const std::u16string key(entry.Key());
        const std::u16string label =
            (loadFlags_ & kKeyboardLoadNoRowNumbers) != 0
                ? key
                : platform::Utf8ToUtf16(std::to_string(row + 1)) + u". " + key;
        const i32 labelLeft = listArea_.left + checkColumnWidth_ + 5;
        const i32 room = std::max(0, listWidth - checkColumnWidth_ - 5);
        const i32 labelTop = rowTop - 2;
        if (Extent(dc, label).cx > room) {
            const i32 ellipsis = Extent(dc, kEllipsis).cx;
            DrawPlain(dc, kEllipsis,
                      platform::Rect{labelLeft, labelTop, labelLeft + room, rowTop + rowHeight});
            DrawPlain(dc, label,
                      platform::Rect{labelLeft + ellipsis, labelTop, labelLeft + room,
                                     rowTop + rowHeight},
                      platform::kDtRight);
        } else {
            DrawPlain(dc, label,
                      platform::Rect{labelLeft, labelTop, labelLeft + room, rowTop + rowHeight});
        }
    }
}

}  // namespace mv
