#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "support/output_lines.h"

namespace mv::test {

// Where a control lies on the screen, the right and bottom edges outside it.
struct TracedPlace {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where the last "place DIALOG CTRL LEFT TOP RIGHT BOTTOM" line of the trace put control
// `control` of dialog `dialog`; none when no line did.
inline std::optional<TracedPlace> PlaceOf(const std::string& out, int dialog, int control) {
    std::optional<TracedPlace> place;
    for (const std::string& line : LinesStartingWith(out, "place ")) {
        std::istringstream in(line.substr(6));
        int shownDialog = 0, shownControl = 0;
        TracedPlace shown;
        if (!(in >> shownDialog >> shownControl >> shown.left >> shown.top >> shown.right >>
              shown.bottom))
            continue;
        if (shownDialog == dialog && shownControl == control) place = shown;
    }
    return place;
}

// The script line that taps the middle of control `control` of dialog `dialog` where the trace
// put it last; none when no line did.
inline std::optional<std::string> TapOnPlace(const std::string& out, int dialog, int control) {
    const std::optional<TracedPlace> place = PlaceOf(out, dialog, control);
    if (!place) return std::nullopt;
    return "tap " + std::to_string((place->left + place->right) / 2) + " " +
           std::to_string((place->top + place->bottom) / 2) + "\n";
}

}  // namespace mv::test
