#pragma once

#include "platform/window.h"

namespace mv {

class MaravelDoc;
class MaravelView;

// Puts the full-screen dialogs of the search in place of the document's and the view's hooks:
// the bookmarks, the atlas and the command menu, over `display`; and, with the trace on, lets
// them trace their menus.
void InstallSearchDialogs(platform::Display& display, MaravelDoc& doc, MaravelView& view);

}  // namespace mv
