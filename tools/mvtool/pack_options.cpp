#include "pack_options.h"

#include <limits>
#include <string>

#include "platform/program_folder.h"
#include "ui/dialog_services.h"

namespace mv::tool {

PackOptions::PackOptions()
    : packs(platform::ShippedPath("LangPack")), language(static_cast<u32>(GetCodePage())) {}

bool PackOptions::Take(Arguments& args, std::string_view option) {
    if (option == "--packs") {
        packs = std::string(args.TakeValue(option));
        return true;
    }
    if (option == "--codepage") {
        language = ParseNumber(args.TakeValue(option), option, 0u, std::numeric_limits<u32>::max());
        return true;
    }
    return false;
}

}  // namespace mv::tool
