#include "mark_options.h"

namespace mv::tool {
namespace {

MarkOption ParseMark(std::string_view text, std::string_view what, bool bookmark) {
    const std::vector<std::string_view> fields = SplitFields(text, 3);
    if (fields.size() != 3) throw UsageError{std::string(what) + " takes LAT,LON,NAME"};
    MarkOption mark;
    mark.latitude =
        ParseNumber(fields[0], std::string(what) + " latitude", -kLatitudeLimit, kLatitudeLimit);
    mark.longitude =
        ParseNumber(fields[1], std::string(what) + " longitude", -kLongitudeLimit, kLongitudeLimit);
    mark.name = std::string(fields[2]);
    mark.bookmark = bookmark;
    return mark;
}

ObjectMarkOption ParseObjectMark(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) {
        throw UsageError{"--object-mark takes MEMBER:N"};
    }
    return {std::string(text.substr(0, colon)),
            ParseNumber<u32>(text.substr(colon + 1), "--object-mark", 0, 4294967295u)};
}

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view text, std::size_t count) {
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < count) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) break;
        fields.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    fields.push_back(text);
    return fields;
}

OptionTable MarkOptions(std::vector<MarkOption>& marks,
                        std::vector<ObjectMarkOption>& objectMarks) {
    return {
        Valued("--mark", "LAT,LON,NAME", "puts a mark named NAME on the map (again for more)",
               [&marks](std::string_view value) {
                   marks.push_back(ParseMark(value, "--mark", false));
               }),
        Valued("--bookmark", "LAT,LON,NAME", "shows a bookmark named NAME (again for more)",
               [&marks](std::string_view value) {
                   marks.push_back(ParseMark(value, "--bookmark", true));
               }),
        Valued("--object-mark", "MEMBER:N",
               "marks feature N of the cell in archive member MEMBER (again for more)",
               [&objectMarks](std::string_view value) {
                   objectMarks.push_back(ParseObjectMark(value));
               }),
    };
}

}  // namespace mv::tool
