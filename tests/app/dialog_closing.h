#pragma once

namespace mv::test {

// What a user presses to close a dialog box, a property sheet or a menu.
constexpr const char* kEscapeKey = "key Escape\n";

// The taps that close the atlas, Find or the bookmarks: the Close button at the bottom right of
// the current edition's full screen; the older edition shows them in dialog boxes.
inline const char* CloseFullScreenDialog(bool classic) {
    return classic ? kEscapeKey : "tap 200 302\n";
}

}  // namespace mv::test
