#include "ui/menus/menu_control.h"

#include <algorithm>
#include <limits>

#include "platform/draw/device_caps.h"
#include "platform/draw/gdi_blit.h"
#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_draw_text.h"
#include "platform/fonts/gdi_text.h"
#include "platform/widgets/controls/caption_lines.h"
#include "ui/lang/image_cache.h"
#include "ui/menus/menu_font_selector.h"
#include "ui/menus/ui_scale.h"

namespace mv {
namespace {

constexpr i32 kButtonCorner = 10;
constexpr i32 kCaptionInsetX = 4;
constexpr i32 kCaptionInsetY = 5;
constexpr std::size_t kLongestCaption = 256;
constexpr i32 kIconGap = 5;

i32 WidthOf(const platform::Rect& rect) {
    return rect.right - rect.left;
}
i32 HeightOf(const platform::Rect& rect) {
    return rect.bottom - rect.top;
}

// Selects `bitmap` into `dc` for the life of the selection.
class BitmapSelection {
public:
    BitmapSelection(platform::HDC dc, platform::MemoryBitmap& bitmap)
        : dc_(dc), previous_(dc->SelectBitmap(bitmap.Get())) {}
    ~BitmapSelection() { dc_->SelectBitmap(previous_); }
    BitmapSelection(const BitmapSelection&) = delete;
    BitmapSelection& operator=(const BitmapSelection&) = delete;

private:
    platform::HDC dc_;
    platform::Bitmap16* previous_;
};

}  // namespace

MenuControl::MenuControl(ImageCache* imageCache, const platform::Rect& rect,
                         TinyXMLDocument* document, TiXmlNode* node, MenuControlKind kind,
                         MenuControlTexts texts)
    : rect_(rect),
      node_(node),
      document_(document),
      kind_(kind),
      imageCache_(imageCache),
      texts_(std::move(texts)) {}

MenuControl::MenuControl(const MenuControl& other)
    : rect_(other.rect_),
      node_(other.node_),
      document_(other.document_),
      kind_(other.kind_),
      imageCache_(other.imageCache_),
      normal_{.fill = other.normal_.fill, .text = other.normal_.text, .picture = std::nullopt},
      pressed_{.fill = other.pressed_.fill, .text = other.pressed_.text, .picture = std::nullopt},
      texts_(other.texts_),
      fontSize_(other.fontSize_) {}

MenuControl::~MenuControl() = default;

void MenuControl::SetColors(platform::ColourRef normalFill, platform::ColourRef pressedFill,
                            platform::ColourRef normalText, platform::ColourRef pressedText,
                            i32 fontSize) {
    normal_.fill = normalFill;
    pressed_.fill = pressedFill;
    normal_.text = normalText;
    pressed_.text = pressedText;
    fontSize_ = fontSize;
}

bool MenuControl::HitTest(i32 x, i32 y) const {
    return x >= rect_.left && x < rect_.right && y >= rect_.top && y < rect_.bottom;
}

void MenuControl::Draw(platform::HDC dc, platform::HDC memoryDc, bool pressed, i32 dx, i32 dy) {
    // An empty or inverted cell has nothing to show and no picture to keep.
    if (dc == nullptr || memoryDc == nullptr || rect_.right <= rect_.left ||
        rect_.bottom <= rect_.top)
        return;
    const platform::Rect home = rect_;
    rect_ = platform::OffsetRect(rect_, dx, dy);
    MenuControlLook& look = pressed ? pressed_ : normal_;
    if (look.picture) {
        const BitmapSelection picture(memoryDc, *look.picture);
        platform::BitBlt(dc, rect_.left, rect_.top, WidthOf(rect_), HeightOf(rect_), memoryDc, 0,
                         0);
    } else {
        DrawBackground(dc, memoryDc, look, pressed);
        DrawContent(dc, memoryDc, look.text, pressed);
        Remember(dc, look);
    }
    rect_ = home;
}

void MenuControl::DrawBackground(platform::HDC dc, platform::HDC memoryDc,
                                 const MenuControlLook& look, bool pressed) {
    platform::MemoryBitmap* skin =
        imageCache_ != nullptr
            ? imageCache_->GetButtonBitmap(WidthOf(rect_), HeightOf(rect_), texts_.skinClass, dc,
                                           memoryDc, pressed)
            : nullptr;
    if (skin == nullptr) {
        DrawRoundRect(dc, look.fill, rect_, kButtonCorner, true);
        return;
    }
    const BitmapSelection selected(memoryDc, *skin);
    platform::BitBlt(dc, rect_.left, rect_.top, WidthOf(rect_), HeightOf(rect_), memoryDc, 0, 0);
}

void MenuControl::Remember(platform::HDC dc, MenuControlLook& look) {
    std::optional<platform::MemoryBitmap> picture =
        platform::CreateCompatibleBitmap(dc, WidthOf(rect_), HeightOf(rect_));
    if (!picture) return;
    const std::unique_ptr<platform::DeviceContext> pictureDc = platform::CreateCompatibleDC(dc);
    pictureDc->SelectBitmap(picture->Get());
    platform::BitBlt(pictureDc.get(), 0, 0, WidthOf(rect_), HeightOf(rect_), dc, rect_.left,
                     rect_.top);
    pictureDc->SelectBitmap(nullptr);
    look.picture = std::move(picture);
}

void MenuControl::DrawContent(platform::HDC dc, platform::HDC memoryDc,
                              platform::ColourRef textColour, bool pressed) {
    platform::MemoryBitmap* icon =
        imageCache_ != nullptr
            ? imageCache_->GetBitmap(texts_.image.empty() ? texts_.name : texts_.image, u"",
                                     texts_.lang, pressed)
            : nullptr;
    if (icon == nullptr) {
        DrawCaption(dc, texts_.text.empty() ? texts_.name : texts_.text, rect_, textColour);
    } else {
        DrawIcon(dc, memoryDc, *icon, textColour);
    }
    if (!pressed) return;
    platform::Rect frame = rect_;
    frame.left += WidthOf(rect_) / 16;
    frame.right -= WidthOf(rect_) / 16;
    frame.top += HeightOf(rect_) / 16;
    frame.bottom -= HeightOf(rect_) / 16;
    DrawRoundRect(dc, textColour, frame, std::min(WidthOf(rect_), HeightOf(rect_)) / 6, false);
}

// The icon scaled to the screen and centred, with the caption, when there is one, beneath it.
void MenuControl::DrawIcon(platform::HDC dc, platform::HDC memoryDc, platform::MemoryBitmap& icon,
                           platform::ColourRef textColour) {
    const f64 scale = GetUiScale();
    const i32 width = icon.Width();
    const i32 height = icon.Height();
    const i32 scaledWidth = RoundDouble(width * scale);
    const i32 scaledHeight = RoundDouble(height * scale);
    const i32 x = rect_.left + (WidthOf(rect_) - scaledWidth) / 2;
    i32 y = rect_.top + (HeightOf(rect_) - scaledHeight) / 2;
    if (!texts_.text.empty()) {
        const i32 textHeight = MeasureText(dc, texts_.text).value_or(platform::Size{}).cy;
        const i32 gap = RoundDouble(scale * kIconGap);
        y = rect_.top +
            std::max(gap, (rect_.bottom - 2 * textHeight - rect_.top - scaledHeight) / 2);
        DrawCaption(dc, texts_.text,
                    platform::Rect{rect_.left, y + scaledHeight, rect_.right, rect_.bottom},
                    textColour);
    }
    const BitmapSelection selected(memoryDc, icon);
    platform::TransparentImage(dc, x, y, scaledWidth, scaledHeight, memoryDc, 0, 0, width, height,
                               GetTransparentColor());
}

void MenuControl::DrawCaption(platform::HDC dc, std::u16string_view text,
                              const platform::Rect& rect, platform::ColourRef colour) {
    const platform::Rect inner{rect.left + kCaptionInsetX, rect.top + kCaptionInsetY,
                               rect.right - kCaptionInsetX, rect.bottom - kCaptionInsetY};
    text = text.substr(0, kLongestCaption);
    const MenuFontSelector font(dc, fontSize_);
    const platform::BackgroundMode mode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const platform::ColourRef previousColour = dc->SetTextColour(colour);
    const platform::TextAlign alignment = dc->SetTextAlign(platform::TextAlign{});
    platform::DrawFittedCaption(
        dc, text, inner,
        platform::CaptionPlacement{.format = platform::kDtCenter | platform::kDtVCenter,
                                   .widerFollowingLines = true});
    dc->SetTextAlign(alignment);
    dc->SetTextColour(previousColour);
    dc->SetBackgroundMode(mode);
}

std::optional<platform::Size> MenuControl::MeasureText(platform::HDC dc,
                                                       std::u16string_view text) const {
    const MenuFontSelector font(dc, fontSize_);
    platform::Size size;
    if (!platform::GetTextExtentExPoint(dc, text, std::numeric_limits<i32>::max(), nullptr, {},
                                        &size))
        return std::nullopt;
    return size;
}

void DrawRoundRect(platform::HDC dc, platform::ColourRef colour, const platform::Rect& rect,
                   i32 corner, bool filled) {
    if (dc == nullptr) return;
    const platform::Pen pen =
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 1, colour));
    const platform::Brush brush =
        dc->SelectBrush(filled ? platform::CreateSolidBrush(colour) : platform::NullBrush());
    platform::RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, corner, corner);
    dc->SelectBrush(brush);
    dc->SelectPen(pen);
}

}  // namespace mv
