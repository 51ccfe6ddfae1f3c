#pragma once

#include "app/dialogs/classic/frame_full_screen.h"
#include "classic/find/find_search.h"
#include "platform/window/window.h"

namespace mv::classic {

class AppContext;

// The Find command: every cell of the map attached, Find run on the document's context, and its
// answer carried out: the map centred on a point or zoomed to an extent, or the route's start or
// finish set and the route sought at once when the other end is set. An answer without a point
// moves nothing. A full-screen frame leaves full screen while Find is open. "Seeking..." is shown
// on the map window `view` while the route is sought. The action Find chose.
FindAction RunClassicFind(AppContext& context, platform::Window& view,
                          const FrameFullScreen& frame = {});

}  // namespace mv::classic
