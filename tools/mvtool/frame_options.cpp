#include "frame_options.h"

namespace mv::tool {

OptionTable FrameOptions::Options() {
    return {
        Valued("--out", "FILE.png", "the PNG file the frame is written to", outPath),
        Switch("--perspective", "draws the map in perspective", perspective),
        Switch("--night", "draws with the night colours", night),
        Switch("--stats", "prints what the frame drew", stats),
        Valued("--route", "FROM_LAT,FROM_LON:TO_LAT,TO_LON", "calculates a route and draws it",
               [this](std::string_view value) { route = ParseRouteEnds(value, "--route"); }),
    };
}

void FrameOptions::TakeDocument(std::string_view word) {
    if (!documentPath.empty()) ThrowUnexpected(word);
    documentPath = word;
}

void FrameOptions::Check(std::string_view command) const {
    if (documentPath.empty() || outPath.empty()) {
        throw UsageError{std::string(command) + " needs a document and --out FILE.png"};
    }
}

}  // namespace mv::tool
