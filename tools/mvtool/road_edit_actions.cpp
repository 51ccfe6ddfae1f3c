#include "road_edit_actions.h"

#include <cstdio>

#include "core/route/correction_files.h"
#include "core/route/road_edits.h"

namespace mv::tool {
namespace {

// Integers separated by ':', exactly `count` of them.
std::vector<i64> ParseIntegers(std::string_view text, std::size_t count, std::string_view what) {
    std::vector<i64> values;
    while (true) {
        const std::size_t colon = text.find(':');
        values.push_back(ParseNumber<i64>(text.substr(0, colon), what, -1, 0xffffffff));
        if (colon == std::string_view::npos) break;
        text.remove_prefix(colon + 1);
    }
    if (values.size() != count) throw UsageError{"bad " + std::string(what)};
    return values;
}

u32 LineOf(i64 value, std::string_view what) {
    if (value < 0) throw UsageError{std::string(what) + " takes a line of 0 or more"};
    return static_cast<u32>(value);
}

}  // namespace

OptionTable RoadEditOptions(std::vector<RoadEditAction>& actions) {
    using Kind = RoadEditAction::Kind;
    return {
        Valued("--product", "FILE", "loads the road edits of a product file",
               [&actions](std::string_view value) {
                   actions.push_back({Kind::Product, std::string(value)});
               }),
        Valued("--corrections", "FILE", "loads the user's road corrections file",
               [&actions](std::string_view value) {
                   actions.push_back({Kind::Corrections, std::string(value)});
               }),
        Valued("--speed", "LINE:F:B", "sets line LINE's forward and backward speed classes",
               [&actions](std::string_view value) {
                   const auto values = ParseIntegers(value, 3, "--speed");
                   actions.push_back(
                       {Kind::Speed, {}, LineOf(values[0], "--speed"), values[1], values[2]});
               }),
        Valued("--oneway", "LINE:CODE", "sets line LINE's one-way code",
               [&actions](std::string_view value) {
                   const auto values = ParseIntegers(value, 2, "--oneway");
                   actions.push_back({Kind::OneWay, {}, LineOf(values[0], "--oneway"), values[1]});
               }),
        Valued("--noturn", "FROM:TO", "forbids or allows again the turn from line FROM to TO",
               [&actions](std::string_view value) {
                   const auto values = ParseIntegers(value, 2, "--noturn");
                   actions.push_back({Kind::NoTurn,
                                      {},
                                      LineOf(values[0], "--noturn"),
                                      LineOf(values[1], "--noturn")});
               }),
        Valued("--reset", "speed|oneway|noturn", "removes the edits of one kind",
               [&actions](std::string_view value) {
                   if (value != "speed" && value != "oneway" && value != "noturn")
                       throw UsageError{"--reset takes speed, oneway or noturn"};
                   actions.push_back({Kind::Reset, std::string(value)});
               }),
    };
}

bool RunRoadEditActions(jContext& context, std::span<const RoadEditAction> actions, bool print) {
    using Kind = RoadEditAction::Kind;
    const u16 mapId = context.catalog.version;
    for (const RoadEditAction& action : actions) {
        switch (action.kind) {
            case Kind::Product:
            case Kind::Corrections: {
                const bool product = action.kind == Kind::Product;
                i64 date = 0;
                const i32 result =
                    LoadRoadEdits(context, mapId, action.text, product, product ? &date : nullptr);
                if (print && product) {
                    std::printf("load %s %d date %lld\n", action.text.c_str(), result,
                                static_cast<long long>(date));
                } else if (print) {
                    std::printf("load %s %d\n", action.text.c_str(), result);
                }
                if (result == 0) {
                    std::fprintf(stderr, "mvtool: cannot load %s\n", action.text.c_str());
                    return false;
                }
                break;
            }
            case Kind::Speed: {
                const i32 result =
                    SetRoadSpeedClasses(context, action.line, static_cast<i32>(action.first),
                                        static_cast<i32>(action.second));
                if (print) std::printf("speed %u %d\n", action.line, result);
                break;
            }
            case Kind::OneWay: {
                const i32 result =
                    SetRoadOneWay(context, action.line, static_cast<i32>(action.first));
                if (print) {
                    std::printf("oneway %u %d %d\n", action.line, result,
                                GetRoadOneWay(context, action.line));
                }
                break;
            }
            case Kind::NoTurn: {
                const u32 to = static_cast<u32>(action.first);
                const i32 flipped = ToggleNoTurn(context, action.line, to);
                if (print) std::printf("noturn %u %u %d\n", action.line, to, flipped);
                break;
            }
            case Kind::Reset:
                if (action.text == "speed") ResetSpeedEdits(context);
                if (action.text == "oneway") ResetOneWayEdits(context);
                if (action.text == "noturn") ResetNoTurnEdits(context);
                if (print) std::printf("reset %s\n", action.text.c_str());
                break;
        }
    }
    return true;
}

void PrintEditEntries(std::span<const u32> speeds, std::span<const u32> noTurns,
                      std::optional<u32> removed, std::span<const u32> oneWays) {
    for (const u32 entry : speeds) {
        const u32 direction = entry & kSpeedDirectionBits;
        const char* word = direction == 0                    ? "both"
                           : direction == kSpeedForwardOnly  ? "forward"
                           : direction == kSpeedBackwardOnly ? "backward"
                                                             : "forward+backward";
        std::printf("edit speed %u %s %u\n", entry >> 8 & 0x3fffff, word, entry & 0xff);
    }
    for (std::size_t i = 0; i + 1 < noTurns.size(); i += 2) {
        const char* part = !removed ? "flip" : i < *removed ? "removed" : "added";
        std::printf("edit noturn %s %u %u\n", part, noTurns[i], noTurns[i + 1]);
    }
    for (const u32 entry : oneWays)
        std::printf("edit oneway %u %u\n", entry >> 8, entry & 0xff);
}

}  // namespace mv::tool
