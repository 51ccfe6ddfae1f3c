#include "pack_options.h"

#include <cstdio>
#include <limits>
#include <string>

#include "platform/program_folder.h"
#include "ui/menus/dialog_services.h"

namespace mv::tool {

PackOptions::PackOptions()
    : packs(platform::ShippedPath("LangPack")), language(static_cast<u32>(GetCodePage())) {}

bool PackOptions::Take(Arguments& args, std::string_view option) {
    if (option == "--packs") {
        packs = std::string(args.TakeValue(option));
        packsGiven = true;
        return true;
    }
    if (option == "--codepage") {
        language = ParseNumber(args.TakeValue(option), option, 0u, std::numeric_limits<u32>::max());
        return true;
    }
    return false;
}

bool PackOptions::GivenFolderIsThere() const {
    std::error_code error;
    if (!packsGiven || std::filesystem::is_directory(packs, error)) return true;
    std::fprintf(stderr, "mvtool: cannot open %s: no folder\n", packs.string().c_str());
    return false;
}

}  // namespace mv::tool
