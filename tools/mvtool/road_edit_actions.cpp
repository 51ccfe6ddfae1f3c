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

bool TakeRoadEditAction(std::string_view word, Arguments& args,
                        std::vector<RoadEditAction>& actions) {
    using Kind = RoadEditAction::Kind;
    RoadEditAction action;
    if (word == "--product" || word == "--corrections") {
        action.kind = word == "--product" ? Kind::Product : Kind::Corrections;
        action.text = args.TakeValue(word);
    } else if (word == "--speed") {
        const auto values = ParseIntegers(args.TakeValue(word), 3, word);
        action = {Kind::Speed, {}, LineOf(values[0], word), values[1], values[2]};
    } else if (word == "--oneway") {
        const auto values = ParseIntegers(args.TakeValue(word), 2, word);
        action = {Kind::OneWay, {}, LineOf(values[0], word), values[1]};
    } else if (word == "--noturn") {
        const auto values = ParseIntegers(args.TakeValue(word), 2, word);
        action = {Kind::NoTurn, {}, LineOf(values[0], word), LineOf(values[1], word)};
    } else if (word == "--reset") {
        action.kind = Kind::Reset;
        action.text = args.TakeValue(word);
        if (action.text != "speed" && action.text != "oneway" && action.text != "noturn") {
            throw UsageError{"--reset takes speed, oneway or noturn"};
        }
    } else {
        return false;
    }
    actions.push_back(action);
    return true;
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
