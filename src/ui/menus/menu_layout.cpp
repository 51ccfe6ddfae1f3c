// The grid of a menu's items over its rectangle: rows and columns from the menu element,
// exchanged on a landscape rectangle, fewer where cells would be too small, and the last cell
// a page button when the items outnumber the cells.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "ui/menus/advanced_menu.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

// What the menu element gives every item that does not say otherwise.
struct MenuItemDefaults {
    i32 fontSize = 0;
    std::u16string lang;
    std::u16string skinClass;
};

// The rows and columns left once they are held to the rectangle and the cells to their
// smallest size; none when no row or column is left.
struct MenuGrid {
    i64 rows = 0;
    i64 columns = 0;
    i64 cellWidth = 0;
    i64 cellHeight = 0;
};

std::optional<MenuGrid> FitGrid(i64 rows, i64 columns, i64 width, i64 height, i64 minWidth,
                                i64 minHeight) {
    // A grid of no rows or columns, or of more than a pixel each, is none or as many as fit.
    if (rows <= 0 || columns <= 0) return std::nullopt;
    rows = std::min(rows, height);
    columns = std::min(columns, width);
    if (rows <= 0 || columns <= 0) return std::nullopt;
    MenuGrid grid{rows, columns, width / columns, height / rows};
    while (minHeight != 0 && grid.rows != 0 && grid.cellHeight < minHeight) {
        --grid.rows;
        if (grid.rows != 0) grid.cellHeight = height / grid.rows;
    }
    while (minWidth != 0 && grid.columns != 0 && grid.cellWidth < minWidth) {
        --grid.columns;
        if (grid.columns != 0) grid.cellWidth = width / grid.columns;
    }
    if (grid.rows == 0 || grid.columns == 0) return std::nullopt;
    return grid;
}

}  // namespace

StatusCode AdvancedMenu::LayoutItems(TinyXMLDocument* document, i32 left, i32 top, i32 right,
                                     i32 bottom, i32 start, bool paged) {
    if (document == nullptr) return kStatusNoPointer;
    const i64 width = i64{right} - left;
    const i64 height = i64{bottom} - top;
    i64 rows = document->GetIntAttribute(u"rows", 3);
    i64 columns = document->GetIntAttribute(u"cols", 2);
    const i32 minWidth = document->GetIntAttribute(u"minwidth", 0);
    const i32 minHeight = document->GetIntAttribute(u"minheight", 0);
    MenuItemDefaults defaults;
    defaults.fontSize = document->GetIntAttribute(u"fontsize", 0);
    defaults.lang = document->GetAttribute(u"lang", u"");
    defaults.skinClass = document->GetAttribute(u"class", u"text");
    const bool fixed = document->GetAttributes().GetInt(u"fixed", 0) != 0;
    if (const StatusCode code = document->EnterPath(u"items", 0); code != kStatusOk) return code;

    if (!fixed && width >= height) std::swap(rows, columns);
    const std::optional<MenuGrid> grid = FitGrid(rows, columns, width, height, minWidth, minHeight);
    if (!grid) return kStatusNotFound;

    i32 count = 0;
    if (const StatusCode code = document->CountChildren(u"item", &count); code != kStatusOk)
        return code;
    const i64 cells = grid->rows * grid->columns;
    bool pageButton = false;
    if (paged) {
        pageButton = count > cells && (GetLoadFlags() & kMenuLoadNoPageButton) == 0;
        pageSize_ = static_cast<i32>(pageButton ? cells - 1 : std::min<i64>(count, cells));
        if (pageOffset_ < 0 || pageOffset_ >= count) {
            pageOffset_ = 0;
            start = 0;
        }
    }

    for (i64 row = 0; row < grid->rows; ++row) {
        for (i64 column = 0; column < grid->columns; ++column) {
            const platform::Rect cell{static_cast<i32>(left + column * grid->cellWidth + 1),
                                      static_cast<i32>(top + row * grid->cellHeight + 1),
                                      static_cast<i32>(left + (column + 1) * grid->cellWidth - 1),
                                      static_cast<i32>(top + (row + 1) * grid->cellHeight - 1)};
            const i64 index = row * grid->columns + column + start;
            if (const StatusCode code = document->PushCursor(); code != kStatusOk) return code;
            const bool isPageButton =
                pageButton && row == grid->rows - 1 && column == grid->columns - 1;
            StatusCode code = kStatusOk;
            if (isPageButton) {
                AddControl(
                    cell, nullptr, nullptr, MenuControlKind::kPageButton,
                    MenuControlTexts{.name = GetControlName(nullptr, MenuControlKind::kPageButton),
                                     .text = {},
                                     .image = {},
                                     .skinClass = defaults.skinClass,
                                     .lang = {},
                                     .nextMenu = {}},
                    defaults.fontSize);
            } else if (index >= 0 && index < count) {
                code = document->EnterPath(u"item", static_cast<i32>(index));
                MenuControlTexts texts;
                if (code == kStatusOk)
                    texts.name = GetControlName(document, MenuControlKind::kItem);
                // An item without a name keeps its cell empty.
                if (code == kStatusOk && !texts.name.empty()) {
                    texts.image = document->GetAttribute(u"image", texts.name.c_str());
                    texts.skinClass = document->GetAttribute(u"class", u"");
                    if (texts.skinClass.empty()) texts.skinClass = defaults.skinClass;
                    texts.lang = document->GetAttribute(u"lang", defaults.lang.c_str());
                    texts.nextMenu = document->GetAttribute(u"nextmenu", u"");
                    texts.text = GetControlText(document, MenuControlKind::kItem);
                    const i32 fontSize = document->GetIntAttribute(u"fontsize", defaults.fontSize);
                    AddControl(cell, document, document->GetCursor(), MenuControlKind::kItem,
                               std::move(texts), fontSize);
                }
            }
            const StatusCode restored = document->PopCursor();
            if (code == kStatusOk) code = restored;
            if (code != kStatusOk) return code;
        }
    }
    return kStatusOk;
}

}  // namespace mv
