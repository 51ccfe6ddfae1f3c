// mvtool road-edits: road edits and correction files run on a map's routing chart, with the
// edits collected from it afterwards and optionally saved.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "core/map/support/alloc.h"
#include "core/route/correction_files.h"
#include "core/route/road_edits.h"
#include "platform/device/power_notifications.h"
#include "road_edit_actions.h"
#include "routing_map.h"

namespace mv::tool {

int RunRoadEdits(Arguments& args) {
    std::string path, save;
    std::optional<i16> mapId;
    std::vector<RoadEditAction> actions;
    const OptionTable own{
        Valued("--save", "FILE", "writes the edits to a corrections file", save),
        Valued("--map-id", "N", "the map identifier the saved file names (the map's)",
               [&mapId](std::string_view value) {
                   mapId = ParseNumber<i16>(value, "--map-id", -32768, 32767);
               }),
    };
    ReadOptions(args, Joined({RoadEditOptions(actions), own}), [&path](std::string_view word) {
        if (!path.empty()) ThrowUnexpected(word);
        path = word;
    });
    if (path.empty()) throw UsageError{"road-edits needs ARCHIVE"};

    platform::PowerNotifications power;
    ToolContext context(power);
    if (LoadRoutingMap(context, path) == nullptr) return 1;
    if (!RunRoadEditActions(context, actions, true)) return 1;

    EngineVector<u32> speeds{MV_ALLOC_TAG}, noTurns{MV_ALLOC_TAG}, oneWays{MV_ALLOC_TAG};
    u32 removed = 0;
    if (!CollectSpeedEdits(context, speeds) || !CollectNoTurnEdits(context, noTurns, removed) ||
        !CollectOneWayEdits(context, oneWays)) {
        std::fprintf(stderr, "mvtool: no memory for the edits\n");
        return 1;
    }
    PrintEditEntries(speeds, noTurns, removed, oneWays);
    if (save.empty()) return 0;
    if (SaveRoadEdits(context, mapId.value_or(static_cast<i16>(context.catalog.version)), save) ==
        0) {
        std::fprintf(stderr, "mvtool: cannot save %s\n", save.c_str());
        return 1;
    }
    std::printf("saved %s\n", save.c_str());
    return 0;
}

}  // namespace mv::tool
