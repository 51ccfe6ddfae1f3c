#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/map/context/context.h"
#include "platform/int_types.h"
#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// One road edit of the command line, run in order on the routing chart.
struct RoadEditAction {
    enum class Kind { Product, Corrections, Speed, OneWay, NoTurn, Reset };
    Kind kind = Kind::Speed;
    std::string text;  // the file, or the kind of reset
    u32 line = 0;      // the line, or the from line of a no-turn
    i64 first = 0;     // the forward class, the one-way code, or the to line of a no-turn
    i64 second = 0;    // the backward class
};

// The road edit actions, each added to `actions` in the order given: --product FILE,
// --corrections FILE, --speed LINE:F:B, --oneway LINE:CODE, --noturn FROM:TO,
// --reset speed|oneway|noturn.
OptionTable RoadEditOptions(std::vector<RoadEditAction>& actions);

// Runs the actions on the context's routing chart with the map's identifier, each printing one
// line when `print` is set; false, with a line on standard error, when a file gave 0.
bool RunRoadEditActions(jContext& context, std::span<const RoadEditAction> actions, bool print);

// One line per entry of the three edit arrays: "edit speed LINE both|forward|backward CLASS",
// "edit noturn removed|added FROM TO" ("flip" for every pair without `removed`), "edit oneway
// LINE CODE".
void PrintEditEntries(std::span<const u32> speeds, std::span<const u32> noTurns,
                      std::optional<u32> removed, std::span<const u32> oneWays);

}  // namespace mv::tool
