#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "support/output_lines.h"

namespace mv::test {

// The script line that taps the middle of control `control` of dialog `dialog` where the last
// "place DIALOG CTRL LEFT TOP RIGHT BOTTOM" line of the trace put it; none when no line did.
inline std::optional<std::string> TapOnPlace(const std::string& out, int dialog, int control) {
    std::optional<std::string> tap;
    for (const std::string& line : LinesStartingWith(out, "place ")) {
        std::istringstream in(line.substr(6));
        int shownDialog = 0, shownControl = 0, left = 0, top = 0, right = 0, bottom = 0;
        if (!(in >> shownDialog >> shownControl >> left >> top >> right >> bottom)) continue;
        if (shownDialog != dialog || shownControl != control) continue;
        tap = "tap " + std::to_string((left + right) / 2) + " " +
              std::to_string((top + bottom) / 2) + "\n";
    }
    return tap;
}

}  // namespace mv::test
