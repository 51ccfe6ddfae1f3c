#pragma once

#include <optional>
#include <string>

namespace mv {

class jContext;

// What to tell the user when a save has put a bookmarks file that could not be read aside, in the
// user interface's language; none otherwise. It is taken from the context, so it is told once.
std::optional<std::u16string> TakeKeptBookmarksText(jContext& context);

}  // namespace mv
