#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/int_types.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// One question that mvtool lang asks of the loaded packs, with its words as given.
struct LangAction {
    std::string option;
    std::vector<std::string> values;
};

// The action options, each adding its action, checked, to `actions` in the order given.
OptionTable LangActionOptions(std::vector<LangAction>& actions);

// Runs `action` on the loaded packs and prints its line; false when a PNG it was to write could
// not be written. Relative paths are given below `packsFolder`.
bool RunLangAction(const LangAction& action, const std::filesystem::path& packsFolder);

// `path` below `folder` with '/' separators, as mvtool lang prints it.
std::string PathBelow(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace mv::tool
