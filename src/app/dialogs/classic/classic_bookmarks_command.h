#pragma once

#include "app/dialogs/classic/frame_full_screen.h"
#include "core/map/context/marks.h"
#include "platform/window/window.h"

namespace mv::classic {

class AppContext;

// The older document's bookmarks command: the grid dialog over the context's bookmarks,
// `initial` (may be null) opening selected in its rename edit. A bookmark made the finish is
// routed to from a set start, and the receiver switched on to follow it when it is off; one made
// the start is routed from to a set finish; "Cannot find route" tells a route not found. When
// the dialog changed the bookmarks (or was given one just added), "bookmarks.dat" in the program
// folder is written, "Cannot save <PATH>" telling a failure. With `leaveFullScreen` a full-screen
// `frame` leaves full screen while the dialog is open. Returns the dialog's result.
i32 RunBookmarksDialog(AppContext& context, platform::HWND owner, BookmarkNode* initial,
                       const FrameFullScreen& frame = {}, bool leaveFullScreen = false);

}  // namespace mv::classic
