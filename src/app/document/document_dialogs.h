#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"
#include "platform/window/window.h"
#include "search/full_search_result.h"

namespace mv {

struct BookmarkNode;

// What the bookmarks dialog ended with: the chosen bookmark became the route's finish (377) or
// start (378), which the dialog set itself, or anything else for nothing; and whether the list
// of bookmarks was changed in it.
struct BookmarksDialogResult {
    i32 result = 0;
    bool changed = false;
};

inline constexpr i32 kBookmarkBecameFinish = 377;
inline constexpr i32 kBookmarkBecameStart = 378;

// A row of the atlas dialog: a map document found on the device and its tick.
struct AtlasRow {
    std::u16string path;
    bool checked = false;
};

// The dialogs the document runs, modally on the user-interface thread. An unset one closes at
// once without a result. The dialogs themselves fill them; a queued script answer still answers
// in their place.
struct DocumentDialogs {
    // The full search, with T9 fast input or not.
    std::function<FullSearchResult(bool fastInput)> fullSearch;
    // The bookmarks, over `parent` (none: the main window); `added`, a bookmark just made on
    // the map (none: null), opens selected with its name ready to be typed.
    std::function<BookmarksDialogResult(platform::HWND parent, bool fastInput, BookmarkNode* added)>
        bookmarks;
    // The atlas: it toggles the rows' ticks in place and gives the path of the map to open,
    // empty for none.
    std::function<std::u16string(std::vector<AtlasRow>& rows)> atlas;
    // The monitored targets.
    std::function<void()> monitoring;
};

}  // namespace mv
