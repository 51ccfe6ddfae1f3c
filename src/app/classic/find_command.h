#pragma once

#include <functional>

#include "classic/find_search.h"
#include "platform/window.h"

namespace mv::classic {

class AppContext;

// What Find asks of the main frame: whether it shows full screen, and switching it. Without
// them the frame is taken as not full screen.
struct FindFrameHooks {
    std::function<bool()> isFullScreen;
    std::function<void(bool on)> setFullScreen;
};

// The Find command: every cell of the map attached, Find run on the document's context, and its
// answer carried out: the map centred on a point or zoomed to an extent, or the route's start or
// finish set and the route sought at once when the other end is set. An answer without a point
// moves nothing. "Seeking..." is shown on the map window `view` while the route is sought. The
// action Find chose.
FindAction RunClassicFind(AppContext& context, platform::Window& view,
                          const FindFrameHooks& frame = {});

}  // namespace mv::classic
