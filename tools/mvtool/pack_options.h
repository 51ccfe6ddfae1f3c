#pragma once

#include <filesystem>
#include <string_view>

#include "arguments.h"
#include "platform/int_types.h"

namespace mv::tool {

// The language packs a command loads: their folder (--packs DIR; the program's LangPack unless
// given) and the language they start in (--codepage N; the user interface's code page unless
// given).
struct PackOptions {
    PackOptions();

    // Takes the value of `option` when it is one of the two; whether it was.
    bool Take(Arguments& args, std::string_view option);

    std::filesystem::path packs;
    u32 language = 0;
};

}  // namespace mv::tool
