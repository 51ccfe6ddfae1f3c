#pragma once

#include <filesystem>
#include <string_view>

#include "platform/int_types.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// The language packs a command loads: their folder (--packs DIR; the program's LangPack unless
// given) and the language they start in (--codepage N; the user interface's code page unless
// given).
struct PackOptions {
    PackOptions();

    // The two options, read into this.
    OptionTable Options();
    // Whether the folder given with --packs is there; says on standard error when it is not.
    // The program's own folder may lack its packs, which then start as none.
    bool GivenFolderIsThere() const;

    std::filesystem::path packs;
    u32 language = 0;
    bool packsGiven = false;
};

}  // namespace mv::tool
