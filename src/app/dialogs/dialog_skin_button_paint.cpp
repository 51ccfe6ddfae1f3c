// The skinned buttons' painting, which both editions' dialogs share.
#include "app/dialogs/dialog_skin_button.h"

#include "platform/draw/gdi_draw.h"
#include "platform/draw/stock_objects.h"
#include "platform/fonts/gdi_draw_text.h"
#include "platform/widgets/menus/saved_drawing_state.h"

namespace mv {
namespace {

constexpr i32 kSkinButtonInset = 2;
constexpr i32 kSkinButtonPenWidth = 2;
// The caption: the system font in bold, a fifth taller.
constexpr f64 kSkinCaptionGrowth = 1.2;

}  // namespace

void DialogSkinButton::PaintButton(u32 state, const platform::Rect& rect, platform::HDC dc,
                                   std::u16string_view text, const DialogSkinColours& colours,
                                   const std::optional<platform::Font>& font) {
    if (dc == nullptr) return;
    const bool focused = (state & platform::kOdsFocus) != 0;
    const bool pressed = (state & platform::kOdsSelected) != 0;
    const platform::ColourRef fill = focused && !pressed ? colours.skin : colours.frame;
    const platform::ColourRef textColour = focused ? colours.frame : colours.text;
    const platform::SavedDrawingState saved(*dc);
    platform::FillRect(dc, rect, colours.skin);
    const i32 corner = (rect.bottom - rect.top) / 3;
    dc->SelectPen(
        platform::CreatePen(platform::PenStyle::kSolid, kSkinButtonPenWidth, colours.frame));
    dc->SelectBrush(platform::CreateSolidBrush(fill));
    platform::RoundRect(dc, rect.left + kSkinButtonInset, rect.top + kSkinButtonInset,
                        rect.right - kSkinButtonInset, rect.bottom - kSkinButtonInset, corner,
                        corner);
    dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    dc->SetTextColour(textColour);
    platform::Font caption = platform::kStockSystemFont;
    caption.weight = platform::kBoldWeight;
    caption.height = static_cast<i32>(caption.height * kSkinCaptionGrowth);
    dc->SelectFont(font.value_or(caption));
    platform::DrawText(dc, text, rect, platform::kDtCenter | platform::kDtVCenter);
}

}  // namespace mv
