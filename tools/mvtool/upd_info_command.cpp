// mvtool upd-info: a correction file decoded without a map.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "core/route/correction_files.h"
#include "core/route/update_file.h"
#include "platform/files/whole_file.h"
#include "road_edit_actions.h"

namespace mv::tool {

int RunUpdInfo(Arguments& args) {
    std::string path;
    std::optional<u16> mapId;
    const OptionTable options{
        Valued("--map-id", "N", "checks the file against map identifier N",
               [&mapId](std::string_view value) {
                   mapId = ParseNumber<u16>(value, "--map-id", 0, 65535);
               }),
    };
    ReadOptions(args, options, [&path](std::string_view word) {
        if (!path.empty()) ThrowUnexpected(word);
        path = word;
    });
    if (path.empty()) throw UsageError{"upd-info needs FILE"};

    const std::optional<std::vector<u8>> bytes = platform::ReadWholeFile(path);
    if (!bytes) {
        std::fprintf(stderr, "mvtool: cannot read %s\n", path.c_str());
        return 1;
    }
    UpdateFile file;
    const UpdateFileResult result = ParseUpdateFile(*bytes, mapId, true, file);
    if (result != UpdateFileResult::Read) {
        std::printf("result %s\n", std::string(UpdateFileResultName(result)).c_str());
        return 1;
    }
    std::printf("version %u\n", file.version);
    if (file.mapId) std::printf("map-id %d\n", *file.mapId);
    PrintEditEntries(file.speeds, file.noTurns,
                     file.removed != 0 ? std::optional(file.removed) : std::nullopt, file.oneWays);
    if (file.date) {
        std::printf("date %u\n", *file.date);
    } else {
        std::printf("date none\n");
    }
    if (mapId) {
        std::printf("stamp %lld\n", static_cast<long long>(ReadUpdateFileStamp(*mapId, path)));
    }
    return 0;
}

}  // namespace mv::tool
