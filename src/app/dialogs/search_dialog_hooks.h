#pragma once

#include "platform/window/window.h"
#include "search/bookmarks_dialog.h"

namespace mv {

class MaravelDoc;
class MaravelView;

// Puts the full-screen dialogs of the search in place of the document's and the view's hooks:
// the full search, the bookmarks, the atlas and the command menu, over `display`; and, with the
// trace on, lets them trace their menus. The bookmarks dialog's part of the menus' host: the
// route's ends, the redraw and the delete question of the document that is open.
BookmarksDialogHost MenuHostForBookmarks();
// "bookmarks result R changed C back B" of a bookmarks dialog that ended with `result`.
void TraceBookmarksResult(const CBMarksDlg& dialog, i32 result);

void InstallSearchDialogs(platform::Display& display, MaravelDoc& doc, MaravelView& view);

}  // namespace mv
