#pragma once

namespace mv::test {

// A bookmarks file of two bookmarks near Vaduz, one of them without a name.
inline constexpr const char* kTwoBookmarks =
    "1|bookmark|0\nVaduz Castle|47.13900000|9.52400000\n...|47.14100000|9.52100000\n";

}  // namespace mv::test
