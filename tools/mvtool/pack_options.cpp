#include "pack_options.h"

#include <cstdio>
#include <limits>
#include <string>

#include "platform/files/program_folder.h"
#include "ui/menus/dialog_services.h"

namespace mv::tool {

PackOptions::PackOptions()
    : packs(platform::ShippedPath("LangPack")), language(static_cast<u32>(GetCodePage())) {}

OptionTable PackOptions::Options() {
    return {
        Valued("--packs", "DIR", "the folder of the language packs (the program's LangPack)",
               [this](std::string_view value) {
                   packs = std::string(value);
                   packsGiven = true;
               }),
        Valued("--codepage", "N", "the language the packs start in (the code page's)",
               [this](std::string_view value) {
                   language = ParseNumber(value, "--codepage", 0u, std::numeric_limits<u32>::max());
               }),
    };
}

bool PackOptions::GivenFolderIsThere() const {
    std::error_code error;
    if (!packsGiven || std::filesystem::is_directory(packs, error)) return true;
    std::fprintf(stderr, "mvtool: cannot open %s: no folder\n", packs.string().c_str());
    return false;
}

}  // namespace mv::tool
