#include "platform/widgets/menus/menu_painter.h"

#include <algorithm>
#include <array>

#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_text.h"
#include "platform/widgets/menus/saved_drawing_state.h"

namespace mv::platform {
namespace {

// A tick within the check column of `item`, clear of the text.
void PaintCheckMark(HDC dc, const Rect& item, const MenuMetrics& metrics, ColourRef colour) {
    const i32 column = metrics.checkColumn;
    const i32 left = item.left;
    const i32 centreY = (item.top + item.bottom) / 2;
    const std::array<Point, 3> tick{Point{left + column * 3 / 16, centreY},
                                    Point{left + column * 6 / 16, centreY + column * 3 / 16},
                                    Point{left + column * 12 / 16, centreY - column * 4 / 16}};
    dc->SelectPen(CreatePen(PenStyle::kSolid, std::max(1, column / 8), colour));
    Polyline(dc, tick);
}

// A triangle pointing right in the arrow column of `item`.
void PaintSubmenuArrow(HDC dc, const Rect& item, const MenuMetrics& metrics, ColourRef colour) {
    const i32 half = std::max(2, metrics.itemHeight / 5);
    const i32 left = item.right - metrics.arrowColumn / 2 - half / 2;
    const i32 centreY = (item.top + item.bottom) / 2;
    const std::array<Point, 3> arrow{Point{left, centreY - half}, Point{left + half, centreY},
                                     Point{left, centreY + half}};
    dc->SelectPen(CreatePen(PenStyle::kNull, 0, colour));
    dc->SelectBrush(CreateSolidBrush(colour));
    Polygon(dc, arrow);
}

// A triangle pointing up or down in the middle of a scrolled menu's arrow `place`.
void PaintScrollArrow(HDC dc, const Rect& place, bool up, const MenuMetrics& metrics,
                      ColourRef colour) {
    const i32 half = std::max(2, metrics.itemHeight / 5);
    const i32 centreX = (place.left + place.right) / 2;
    const i32 centreY = (place.top + place.bottom) / 2;
    const i32 tip = up ? centreY - half / 2 : centreY + half / 2;
    const i32 base = up ? tip + half : tip - half;
    const std::array<Point, 3> arrow{Point{centreX - half, base}, Point{centreX, tip},
                                     Point{centreX + half, base}};
    dc->SelectPen(CreatePen(PenStyle::kNull, 0, colour));
    dc->SelectBrush(CreateSolidBrush(colour));
    Polygon(dc, arrow);
}

void PaintMenuSeparator(HDC dc, const Rect& item) {
    const i32 y = (item.top + item.bottom) / 2;
    FillRect(dc, Rect{item.left + 1, y, item.right - 1, y + 1}, kMenuGrayedText);
}

}  // namespace

void PaintMenu(HDC dc, const Menu& menu, const MenuLayout& layout,
               std::optional<std::size_t> selected, const MenuMetrics& metrics) {
    if (dc == nullptr) return;
    const SavedDrawingState kept(*dc);
    const Rect& box = layout.bounds;
    const i32 border = metrics.border;
    FillRect(dc, Rect{box.left, box.top, box.right, box.top + border}, kMenuText);
    FillRect(dc, Rect{box.left, box.bottom - border, box.right, box.bottom}, kMenuText);
    FillRect(dc, Rect{box.left, box.top, box.left + border, box.bottom}, kMenuText);
    FillRect(dc, Rect{box.right - border, box.top, box.right, box.bottom}, kMenuText);
    FillRect(dc, Rect{box.left + border, box.top + border, box.right - border, box.bottom - border},
             kMenuBackground);
    dc->SelectFont(metrics.font);
    dc->SetBackgroundMode(BackgroundMode::kTransparent);
    TextMetrics text;
    if (!GetTextMetrics(dc, &text)) text.height = metrics.itemHeight;
    for (std::size_t i = 0; i < menu.Count() && i < layout.items.size(); ++i) {
        if (!MenuItemShown(layout, i)) continue;
        const MenuItem& item = menu.Item(i);
        const Rect& rect = layout.items[i];
        if (item.kind == MenuItemKind::kSeparator) {
            PaintMenuSeparator(dc, rect);
            continue;
        }
        const bool highlighted = selected == i;
        if (highlighted) FillRect(dc, rect, kMenuHighlight);
        const ColourRef colour = item.grayed   ? kMenuGrayedText
                                 : highlighted ? kMenuHighlightText
                                               : kMenuText;
        dc->SetTextColour(colour);
        ExtTextOut(dc, rect.left + metrics.checkColumn,
                   rect.top + (rect.bottom - rect.top - text.height) / 2, {}, nullptr,
                   MenuTextWithoutMnemonics(item.text));
        if (item.checked) PaintCheckMark(dc, rect, metrics, colour);
        if (item.kind == MenuItemKind::kPopup) PaintSubmenuArrow(dc, rect, metrics, colour);
    }
    if (layout.upArrow.bottom > layout.upArrow.top) {
        PaintScrollArrow(dc, layout.upArrow, true, metrics,
                         MenuScrollsUp(layout) ? kMenuText : kMenuGrayedText);
        PaintScrollArrow(dc, layout.downArrow, false, metrics,
                         MenuScrollsDown(layout) ? kMenuText : kMenuGrayedText);
    }
}

}  // namespace mv::platform
