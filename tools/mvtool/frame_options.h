#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "route_ends.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// What the render commands of both editions' tools share: the document, --out FILE.png,
// --perspective, --night, --stats and --route FROM_LAT,FROM_LON:TO_LAT,TO_LON.
struct FrameOptions {
    std::string documentPath;
    std::string outPath;
    bool perspective = false;
    bool night = false;
    bool stats = false;
    std::optional<RouteEnds> route;

    // These options, read into this.
    OptionTable Options();
    // Takes the document; a second one is a usage error.
    void TakeDocument(std::string_view word);
    // Refuses a frame without a document or --out.
    void Check(std::string_view command) const;
};

}  // namespace mv::tool
