#include "platform/widgets/controls/dialog_icons.h"

#include <algorithm>
#include <array>

#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_text.h"

namespace mv::platform {
namespace {

constexpr ColourRef kIconBlack = RgbColour(0, 0, 0);
constexpr ColourRef kIconWhite = RgbColour(255, 255, 255);

// A mark (a letter or a sign) centred in the square at (left, top) of `side` pixels.
void DrawMark(HDC dc, i32 left, i32 top, i32 side, std::u16string_view mark, ColourRef colour) {
    dc->SelectFont(CreateFont(u"Tahoma", -side * 3 / 4, kBoldWeight));
    dc->SetTextColour(colour);
    dc->SetBackgroundMode(BackgroundMode::kTransparent);
    dc->SetTextAlign(TextAlign{TextAlignX::kCenter, TextAlignY::kTop});
    TextMetrics metrics;
    if (!GetTextMetrics(dc, &metrics)) return;
    ExtTextOut(dc, left + side / 2, top + (side - metrics.height) / 2, {}, nullptr, mark);
}

void DrawDisc(HDC dc, i32 left, i32 top, i32 side, ColourRef fill) {
    dc->SelectPen(CreatePen(PenStyle::kSolid, 1, kIconBlack));
    dc->SelectBrush(CreateSolidBrush(fill));
    Ellipse(dc, left, top, left + side, top + side);
}

}  // namespace

void DrawDialogIcon(HDC dc, const Rect& box, DialogIcon icon) {
    if (dc == nullptr) return;
    const i32 side = std::min(box.right - box.left, box.bottom - box.top);
    const i32 left = box.left;
    const i32 top = box.top;
    switch (icon) {
        case DialogIcon::kStop: {
            DrawDisc(dc, left, top, side, RgbColour(204, 0, 0));
            const i32 inset = side * 3 / 10;
            dc->SelectPen(CreatePen(PenStyle::kSolid, std::max(2, side / 8), kIconWhite));
            MoveTo(dc, left + inset, top + inset);
            LineTo(dc, left + side - inset, top + side - inset);
            MoveTo(dc, left + side - inset, top + inset);
            LineTo(dc, left + inset, top + side - inset);
            return;
        }
        case DialogIcon::kQuestion:
            DrawDisc(dc, left, top, side, RgbColour(0, 70, 170));
            DrawMark(dc, left, top, side, u"?", kIconWhite);
            return;
        case DialogIcon::kInformation:
            DrawDisc(dc, left, top, side, RgbColour(0, 70, 170));
            DrawMark(dc, left, top, side, u"i", kIconWhite);
            return;
        case DialogIcon::kExclamation: {
            dc->SelectPen(CreatePen(PenStyle::kSolid, 1, kIconBlack));
            dc->SelectBrush(CreateSolidBrush(RgbColour(255, 204, 0)));
            const std::array<Point, 3> corners{{{left + side / 2, top},
                                                {left + side - 1, top + side - 1},
                                                {left, top + side - 1}}};
            Polygon(dc, corners);
            DrawMark(dc, left, top + side / 8, side, u"!", kIconBlack);
            return;
        }
        case DialogIcon::kApplication:
            dc->SelectPen(CreatePen(PenStyle::kSolid, 1, kIconBlack));
            dc->SelectBrush(CreateSolidBrush(RgbColour(0, 128, 64)));
            RoundRect(dc, left, top, left + side, top + side, side / 4, side / 4);
            DrawMark(dc, left, top, side, u"M", kIconWhite);
            return;
    }
}

}  // namespace mv::platform
