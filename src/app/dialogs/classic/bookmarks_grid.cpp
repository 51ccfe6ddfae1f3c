#include "app/dialogs/classic/bookmarks_grid.h"

#include <algorithm>

namespace mv::classic {
namespace {

// The gaps around the command buttons.
constexpr i32 kCommandGap = 3;
// "<<", a bookmark and ">>": the fewest buttons with which a page shows something and moves on.
constexpr i32 kFewestSlots = 3;
// The two command rows under the grid.
constexpr i32 kCommandRows = 2;

u32 GridButtonAt(const GridShape& shape, i32 row, i32 column) {
    return kGridFirstButton + static_cast<u32>(row * shape.columns + column);
}

// A grid button reached from a command of the upper row: up a row while it is not in use, and
// the last one in use when no row above has it.
u32 FromUpperRow(u32 target, const GridShape& shape, i32 used) {
    if (used <= 0) return kBookmarksClose;
    const u32 end = kGridFirstButton + static_cast<u32>(used);
    const u32 step = static_cast<u32>(shape.columns);
    while (target >= end && target >= kGridFirstButton + step)
        target -= step;
    return target < end ? target : end - 1;
}

// A grid button reached from a command of the lower row: the last one in use when it is not.
u32 FromLowerRow(u32 target, i32 used) {
    if (used <= 0) return kBookmarksClose;
    const u32 end = kGridFirstButton + static_cast<u32>(used);
    return target < end ? target : end - 1;
}

}  // namespace

bool IsGridButton(u32 id) {
    return id >= kGridFirstButton && id < kGridFirstButton + kGridButtons;
}

GridShape GridShapeFor(i32 width, i32 height, i32 cellWidth, i32 cellHeight) {
    GridShape shape;
    shape.columns = cellWidth > 0 ? std::max(width / cellWidth, 1) : 1;
    const i32 gridRows = (kFewestSlots + shape.columns - 1) / shape.columns;
    shape.rows = std::max(cellHeight > 0 ? height / cellHeight : 0, kCommandRows + gridRows);
    shape.slots = std::min((shape.rows - kCommandRows) * shape.columns, kGridButtons);
    return shape;
}

std::array<platform::Rect, 6> CommandPlaces(const GridShape& shape, i32 width, i32 height) {
    const i32 rowHeight = height / shape.rows;
    const i32 third = (width - 2 * kCommandGap) / 3;
    const i32 buttonHeight = (2 * rowHeight - 3 * kCommandGap) / 2;
    const i32 upper = height - 2 * buttonHeight - 2 * kCommandGap;
    const i32 lower = height - buttonHeight - kCommandGap;
    const i32 lefts[3] = {0, third + kCommandGap, 2 * (third + kCommandGap)};
    const i32 rights[3] = {third, 2 * third + kCommandGap, width};
    std::array<platform::Rect, 6> places;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const i32 top = i < 3 ? upper : lower;
        places[i] = {lefts[i % 3], top, rights[i % 3], top + buttonHeight};
    }
    return places;
}

platform::Rect GridPlace(const GridShape& shape, i32 width, i32 height, i32 slot) {
    const i32 cellWidth = width / shape.columns;
    // The first (remainder - 1) columns of a row take a pixel of what the division leaves.
    const i32 wider = std::max(width % shape.columns - 1, 0);
    const i32 cellHeight = (height - 2 * (height / shape.rows)) / (shape.rows - kCommandRows);
    const i32 row = slot / shape.columns;
    const i32 column = slot % shape.columns;
    const i32 left = column * cellWidth + std::min(column, wider);
    const i32 right = left + cellWidth + (column < wider ? 1 : 0);
    return {left, row * cellHeight, right + 1, (row + 1) * cellHeight + 1};
}

std::vector<i64> PageContents(i32 pageStart, i32 count, i32 slots) {
    std::vector<i64> shown;
    if (pageStart < 0) return shown;
    i32 index = pageStart;
    if (pageStart > 0) {
        shown.push_back(kGridBack);
        ++index;
    }
    while (index < count && static_cast<i32>(shown.size()) < slots) {
        if (static_cast<i32>(shown.size()) == slots - 1 && index < count - 1) {
            shown.push_back(kGridForward);
            break;
        }
        shown.push_back(index++);
    }
    return shown;
}

i32 NextPageStart(i32 pageStart, i32 slots) {
    return slots + pageStart - 2;
}

i32 PreviousPageStart(i32 pageStart, i32 slots) {
    return std::max(pageStart - slots + 2, 0);
}

i32 PageStartShowing(i32 index, i32 count, i32 slots) {
    i32 pageStart = 0;
    while (true) {
        const i32 next = pageStart + slots < count ? pageStart + slots - 1 : pageStart + slots;
        if (next > index || next >= count || next - 1 <= pageStart) return pageStart;
        pageStart = next - 1;
    }
}

PageSelection SelectionAfterDelete(i32 pageStart, i32 selected, i32 count, i32 slots) {
    PageSelection after{pageStart, selected};
    if (pageStart > 0 && count - pageStart < kFewestSlots) {
        after.pageStart = PreviousPageStart(pageStart, slots);
        const i32 shown = static_cast<i32>(PageContents(after.pageStart, count, slots).size());
        after.selected = std::min(slots, shown) - 1;
    } else if (pageStart + selected >= count) {
        --after.selected;
    }
    if (after.selected < 0) after.selected = -1;
    return after;
}

std::optional<u32> FocusTarget(u32 from, bool up, const GridShape& shape, i32 used, bool empty) {
    const i32 rows = shape.rows;
    const i32 columns = shape.columns;
    if (IsGridButton(from)) {
        const i32 slot = static_cast<i32>(from - kGridFirstButton);
        const i32 column = slot % columns;
        if (up) {
            if (slot >= columns) return from - static_cast<u32>(columns);
            return column == 0   ? kBookmarksClose
                   : column == 1 ? kBookmarksFinish
                                 : kBookmarksDelete;
        }
        if (slot + columns < used) return from + static_cast<u32>(columns);
        return column == 0 ? kBookmarksStart : column == 1 ? kBookmarksRename : kBookmarksShow;
    }
    const i32 lastGridRow = rows - 3;
    switch (from) {
        case kBookmarksStart:
            if (!up) return kBookmarksFinish;
            if (empty) return kBookmarksClose;
            return FromUpperRow(GridButtonAt(shape, lastGridRow, 0), shape, used);
        case kBookmarksRename:
            if (!up) return kBookmarksDelete;
            if (empty) return kBookmarksClose;
            return FromUpperRow(GridButtonAt(shape, lastGridRow, std::min(columns - 1, 1)), shape,
                                used);
        case kBookmarksShow:
            if (!up) return kBookmarksClose;
            if (empty) return kBookmarksClose;
            if (columns < 3) return kBookmarksDelete;
            return FromUpperRow(GridButtonAt(shape, lastGridRow, 2), shape, used);
        case kBookmarksFinish:
            if (up) return kBookmarksStart;
            if (empty) return kBookmarksClose;
            return FromLowerRow(columns == 1 ? kGridFirstButton : kGridFirstButton + 1, used);
        case kBookmarksDelete:
            if (up) return kBookmarksRename;
            if (empty) return kBookmarksClose;
            if (columns < 3) return kBookmarksShow;
            return FromLowerRow(kGridFirstButton + 2, used);
        case kBookmarksClose:
            if (up) return kBookmarksShow;
            if (empty) return kBookmarksClose;
            return FromLowerRow(columns <= 3 ? kGridFirstButton : kGridFirstButton + 3, used);
        default:
            return std::nullopt;
    }
}

}  // namespace mv::classic
