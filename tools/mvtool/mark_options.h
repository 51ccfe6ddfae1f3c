#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/int_types.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// The words of `text` between commas: the first `count` - 1 commas split, the last field keeps
// any further commas.
std::vector<std::string_view> SplitFields(std::string_view text, std::size_t count);

// A --mark or --bookmark: degrees and the UTF-8 name.
struct MarkOption {
    f64 latitude = 0.0;
    f64 longitude = 0.0;
    std::string name;
    bool bookmark = false;
};

// An --object-mark: feature `feature` of the cell in archive member `member`.
struct ObjectMarkOption {
    std::string member;
    u32 feature = 0;
};

// --mark LAT,LON,NAME, --bookmark LAT,LON,NAME and --object-mark MEMBER:N, as the render
// commands of both editions' tools read them.
OptionTable MarkOptions(std::vector<MarkOption>& marks, std::vector<ObjectMarkOption>& objectMarks);

}  // namespace mv::tool
