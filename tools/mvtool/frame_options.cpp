#include "frame_options.h"

namespace mv::tool {

bool FrameOptions::Parse(std::string_view word, Arguments& args) {
    if (word == "--perspective") {
        perspective = true;
    } else if (word == "--night") {
        night = true;
    } else if (word == "--stats") {
        stats = true;
    } else if (word == "--route") {
        route = ParseRouteEnds(args.TakeValue(word), "--route");
    } else if (word == "--out") {
        outPath = args.TakeValue(word);
    } else if (word.starts_with("--")) {
        return false;
    } else if (!documentPath.empty()) {
        ThrowUnexpected(word);
    } else {
        documentPath = word;
    }
    return true;
}

void FrameOptions::Check(std::string_view command) const {
    if (documentPath.empty() || outPath.empty()) {
        throw UsageError{std::string(command) + " needs a document and --out FILE.png"};
    }
}

}  // namespace mv::tool
