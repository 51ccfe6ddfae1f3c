#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::classic {

// The controls of the older bookmarks dialog: its ten grid buttons, its six commands and the
// rename edit.
inline constexpr u32 kGridFirstButton = 1070;
inline constexpr i32 kGridButtons = 10;
inline constexpr u32 kBookmarksShow = 214;
inline constexpr u32 kBookmarksRename = 215;
inline constexpr u32 kBookmarksDelete = 216;
inline constexpr u32 kBookmarksFinish = 217;
inline constexpr u32 kBookmarksClose = 218;
inline constexpr u32 kBookmarksStart = 219;
inline constexpr u32 kBookmarksRenameEdit = 777;

bool IsGridButton(u32 id);

// What the dialog ends with beside IDOK: the chosen bookmark became the finish, or the start.
inline constexpr i32 kBookmarksBecameFinish = 377;
inline constexpr i32 kBookmarksBecameStart = 378;

// What a grid button stands for, kept in its window's user data: a bookmark's index in the
// sorted list, or one of these.
inline constexpr i64 kGridHidden = -1;
inline constexpr i64 kGridBack = -2;
inline constexpr i64 kGridForward = -3;

// How the grid is cut: columns, screen rows (the two command rows included) and the grid
// buttons a page uses.
struct GridShape {
    i32 columns = 1;
    i32 rows = 3;
    i32 slots = 1;
    friend bool operator==(const GridShape&, const GridShape&) = default;
};

// The shape for a client of `width` x `height` with cells the size of the Rename button. A
// client smaller than a cell still gets a column and a grid row, and the grid rows are enough
// for three buttons ("<<", a bookmark, ">>"), so that no size divides by zero and every ">>"
// moves on.
GridShape GridShapeFor(i32 width, i32 height, i32 cellWidth, i32 cellHeight);

// The places of the six commands in a client of `width` x `height`, in the order Start, Rename,
// Show (the upper row), Finish, Delete, Close (the lower row).
inline constexpr std::array<u32, 6> kCommandOrder{kBookmarksStart,  kBookmarksRename,
                                                  kBookmarksShow,   kBookmarksFinish,
                                                  kBookmarksDelete, kBookmarksClose};
std::array<platform::Rect, 6> CommandPlaces(const GridShape& shape, i32 width, i32 height);

// The place of grid button `slot` (0 for the first), a pixel wider and taller than its cell.
platform::Rect GridPlace(const GridShape& shape, i32 width, i32 height, i32 slot);

// What the grid's buttons show from `pageStart` on (-1: nothing) with `count` bookmarks and
// `slots` buttons in use: a bookmark index, kGridBack or kGridForward per button shown.
std::vector<i64> PageContents(i32 pageStart, i32 count, i32 slots);

// The page start after ">>" and after "<<".
i32 NextPageStart(i32 pageStart, i32 slots);
i32 PreviousPageStart(i32 pageStart, i32 slots);

// The page start that shows bookmark `index` first opened on, walking pages from the first.
i32 PageStartShowing(i32 index, i32 count, i32 slots);

// The page and selection after bookmark `index` of the page was deleted, `count` the bookmarks
// left: back a page with its last slot selected when fewer than three remain from a later
// page's start, else the same page with the selection moved back past the end; -1 for none.
struct PageSelection {
    i32 pageStart = -1;
    i32 selected = -1;
    friend bool operator==(const PageSelection&, const PageSelection&) = default;
};
PageSelection SelectionAfterDelete(i32 pageStart, i32 selected, i32 count, i32 slots);

// Where Up (`up`) or Down moves the keys from control `from` (a grid button or a command), with
// `used` grid buttons in use and no bookmarks at all when `empty`; none when the key is not
// the grid's.
std::optional<u32> FocusTarget(u32 from, bool up, const GridShape& shape, i32 used, bool empty);

}  // namespace mv::classic
