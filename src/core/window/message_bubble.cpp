#include "core/window/message_bubble.h"

#include "core/map/geometry/rounding.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/gdi_objects.h"
#include "platform/fonts/gdi_text.h"

namespace mv {

void DrawMessageBubble(platform::HDC dc, const ViewRect& view, f64 pixelsPerMillimetre,
                       platform::ColourRef background, std::u16string_view face,
                       std::u16string_view text) {
    if (dc == nullptr || text.empty()) return;
    const i32 cx = ViewCentre(view).x;
    const i32 q = static_cast<i32>((i64{view.top} + view.bottom + 1) / 4);
    const i32 height = -RoundToInt(pixelsPerMillimetre * 3.5278);  // 10 points
    const platform::Font font = dc->SelectFont(platform::CreateFont(face, height));
    const platform::ColourRef oldBackground = dc->SetBackgroundColour(background);
    const platform::ColourRef textColour = dc->SetTextColour(platform::ColourRef{0});
    const platform::TextAlign align =
        dc->SetTextAlign({platform::TextAlignX::kCenter, platform::TextAlignY::kTop});
    platform::Size extent;
    platform::GetTextExtentExPoint(dc, text, 0, nullptr, {}, &extent);
    const platform::Brush brush = dc->SelectBrush(platform::CreateSolidBrush(background));
    const platform::Pen pen =
        dc->SelectPen(platform::CreatePen(platform::PenStyle::kSolid, 1, platform::ColourRef{0}));
    const i32 half = extent.cx / 2;
    const platform::Point bubble[] = {{cx - half - 5, q - 7},
                                      {cx + half + 5, q - 7},
                                      {cx + half + 5, q - 3 + extent.cy},
                                      {cx - half - 5, q - 3 + extent.cy}};
    platform::Polygon(dc, bubble);
    dc->SelectPen(pen);
    dc->SelectBrush(brush);
    platform::ExtTextOut(dc, cx, q - 5, {}, nullptr, text);
    dc->SetTextAlign(align);
    dc->SetTextColour(textColour);
    dc->SetBackgroundColour(oldBackground);
    dc->SelectFont(font);
}

}  // namespace mv
