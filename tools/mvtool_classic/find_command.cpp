// mvtool-classic find: the older edition's Find run without its dialog: the kinds, the results of
// a kind, the houses of a street, and OK's answer, marks and last search for a chosen result.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "classic/find/find_search.h"
#include "classic/find/find_type.h"
#include "classic_commands.h"
#include "lists/list_file.h"
#include "mvtool/route_ends.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "tool_gps_context.h"

namespace mv::tool {
namespace {

struct FindOptions {
    std::string path;
    std::string kind;
    std::optional<std::string> name;
    std::optional<GeoPoint> near;
    u32 radius = 0;
    u32 house = 0;
    classic::FindAction action = classic::FindAction::Highlight;
    std::optional<std::string> restore;
};

classic::FindAction ParseFindAction(std::string_view word) {
    constexpr std::pair<std::string_view, classic::FindAction> kActions[] = {
        {"cancel", classic::FindAction::Cancel},
        {"highlight", classic::FindAction::Highlight},
        {"all", classic::FindAction::HighlightAll},
        {"start", classic::FindAction::SetStart},
        {"finish", classic::FindAction::SetFinish}};
    for (const auto& [name, action] : kActions) {
        if (word == name) return action;
    }
    throw UsageError{"--action takes cancel, highlight, all, start or finish"};
}

FindOptions ParseFindOptions(Arguments& args) {
    FindOptions options;
    const OptionTable table{
        Valued("--kind", "KIND", "the kind of place searched for", options.kind),
        Valued(
            "--near", "LAT,LON", "searches around this point",
            [&options](std::string_view value) { options.near = ParseRouteEnd(value, "--near"); }),
        Valued("--radius", "M", "searches M metres around the --near point",
               [&options](std::string_view value) {
                   options.radius = ParseNumber<u32>(value, "--radius", 1, 20000);
               }),
        Valued("--house", "N", "chooses house N of the street found",
               [&options](std::string_view value) {
                   options.house = ParseNumber<u32>(value, "--house", 1, 1000000);
               }),
        Valued("--action", "cancel|highlight|all|start|finish", "what is made of the choice",
               [&options](std::string_view value) { options.action = ParseFindAction(value); }),
        Valued("--restore", "FINDTYPE", "restores the last search, as saved, in place of a name",
               [&options](std::string_view value) { options.restore = std::string(value); }),
    };
    ReadOptions(args, table, [&options](std::string_view word) {
        if (options.path.empty()) {
            options.path = word;
        } else if (!options.name) {
            options.name = word;
        } else {
            ThrowUnexpected(word);
        }
    });
    if (options.path.empty()) throw UsageError{"find needs ARCHIVE"};
    if (options.radius != 0 && !options.near) throw UsageError{"--radius needs --near LAT,LON"};
    if (options.restore && (options.name || !options.kind.empty()))
        throw UsageError{"--restore names the kind and the result itself"};
    return options;
}

std::string Degrees(f64 radians) {
    if (radians == kNoHeading) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.7f", radians * kDegreesPerRadian);
    return text;
}

// The row a typed name selects: an equal text, else the first that begins with it, without
// regard to case.
const classic::FindResult* ChosenResult(const std::vector<classic::FindResult>& results,
                                        std::u16string_view name) {
    for (const classic::FindResult& result : results) {
        if (result.text == name) return &result;
    }
    for (const classic::FindResult& result : results) {
        if (result.text.size() >= name.size() &&
            platform::EqualIgnoringCase(std::u16string_view(result.text).substr(0, name.size()),
                                        name)) {
            return &result;
        }
    }
    return nullptr;
}

// The named marks, oldest first, and how many objects are marked.
void PrintMarks(const jContext& context) {
    std::size_t objects = 0;
    for (auto mark = context.marks.rbegin(); mark != context.marks.rend(); ++mark) {
        if (IsObjectMark(*mark)) {
            ++objects;
        } else {
            std::printf("mark \"%s\" %s %s\n", platform::Utf16ToUtf8(GetMarkName(*mark)).c_str(),
                        Degrees(mark->latitude).c_str(), Degrees(mark->longitude).c_str());
        }
    }
    if (objects != 0) std::printf("objectmarks %zu\n", objects);
}

// The marks, the last search and the answer; exit status 1 when the dialog would stay open.
int PrintAnswer(const jContext& context, const classic::FindSearch& search,
                const classic::FindAnswer& answer) {
    PrintMarks(context);
    if (answer.ambiguous) std::printf("ambiguous\n");
    if (!answer.closes) {
        std::printf("open\n");
        return 1;
    }
    std::printf("findtype %s\n", platform::Utf16ToUtf8(search.LastFindType()).c_str());
    std::printf("find %d %s %s %s %s\n", static_cast<int>(answer.action),
                Degrees(answer.first.latitude).c_str(), Degrees(answer.first.longitude).c_str(),
                Degrees(answer.second.latitude).c_str(), Degrees(answer.second.longitude).c_str());
    return 0;
}

}  // namespace

int RunClassicFind(Arguments& args) {
    const FindOptions options = ParseFindOptions(args);
    ToolGpsContext context;
    // The map's content cell is its routing cell.
    if (!context.OpenRoutingMap(options.path)) return 1;
    ReadListsBeside(context.catalog, options.path);
    const u32 codePage = platform::AnsiCodePage();
    classic::FindSearch search(context, codePage);
    std::u16string kindName = platform::Utf8ToUtf16(options.kind);
    std::optional<std::u16string> name;
    if (options.name) name = platform::Utf8ToUtf16(*options.name);
    if (options.restore) {
        const classic::FindTypeRestore restore =
            classic::ParseFindType(platform::Utf8ToUtf16(*options.restore));
        kindName = restore.kind.value_or(u"");
        if (!restore.query.empty()) name = restore.query;
    }
    if (kindName.empty() && !options.restore) {
        for (const classic::FindKind& kind : search.Kinds())
            std::printf("kind %u %s\n", kind.list, platform::Utf16ToUtf8(kind.text).c_str());
        return 0;
    }
    const std::size_t kind = search.RestoredKind(kindName);
    std::printf("kind %s\n", platform::Utf16ToUtf8(search.Kinds()[kind].text).c_str());
    std::optional<classic::FindRadius> radius;
    if (options.near) radius = classic::FindRadius{*options.near, options.radius};
    std::vector<classic::FindResult> results = search.LoadIndex(kind, radius);
    // The list box sorts its rows; code-unit order keeps these lines the same everywhere.
    std::stable_sort(results.begin(), results.end(),
                     [](const auto& a, const auto& b) { return a.text < b.text; });
    if (options.action == classic::FindAction::HighlightAll) {
        const classic::FindResult* selected = name ? ChosenResult(results, *name) : nullptr;
        return PrintAnswer(context, search,
                           search.ChooseAll(kind, results, selected, options.house));
    }
    if (!name) {
        for (const classic::FindResult& result : results) {
            std::printf("result %u %s\n", result.number,
                        platform::Utf16ToUtf8(result.text).c_str());
        }
        std::printf("results %zu\n", results.size());
        return 0;
    }
    const classic::FindResult* chosen = ChosenResult(results, *name);
    if (chosen == nullptr) {
        std::printf("find 0 - - - -\n");
        return 1;
    }
    std::printf("result %u %s\n", chosen->number, platform::Utf16ToUtf8(chosen->text).c_str());
    if (search.IsStreet(kind)) {
        for (const classic::FindHouse& house : search.Houses(chosen->number))
            std::printf("house %u %s\n", house.position,
                        platform::Utf16ToUtf8(house.number).c_str());
    }
    return PrintAnswer(context, search,
                       search.Choose(kind, *chosen, options.house, options.action));
}

}  // namespace mv::tool
