#include "app/shell/program_script_lines.h"

#include <charconv>
#include <vector>

#include "app/dialogs/dialog_script_lines.h"
#include "app/dialogs/scripted_dialog_answers.h"
#include "app/document/host_script_lines.h"
#include "app/shell/await_script_line.h"
#include "app/shell/maravel_app.h"
#include "app/shell/trace.h"
#include "platform/scripts/script_program_lines.h"

namespace mv {
namespace {

// Command ids are the low word of the command message's parameter.
constexpr u32 kLargestCommandId = 0xFFFF;

std::optional<std::vector<u32>> ReadCommandIds(std::string_view rest) {
    std::vector<u32> ids;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view word = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (word.empty()) continue;
        u32 id = 0;
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), id);
        if (error != std::errc() || stop != word.data() + word.size() || id > kLargestCommandId)
            return std::nullopt;
        ids.push_back(id);
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

void TraceItemState(MaravelApp& app, u32 id) {
    const std::optional<platform::CommandState> state = app.CommandState(id);
    const bool enabled = state && state->enabled;
    const bool checked = state && state->checked.value_or(false);
    Trace("state " + std::to_string(id) + (enabled ? " enabled" : " greyed") +
          (checked ? " checked" : " unchecked"));
}

// A line whose reader gives an answer that playing the line queues.
template <typename Answer>
platform::ScriptLineReader Queueing(std::optional<Answer> (*read)(std::string_view),
                                    void (*queue)(Answer)) {
    return [read, queue](std::string_view rest) -> std::optional<platform::ScriptLineAction> {
        std::optional<Answer> answer = read(rest);
        if (!answer) return std::nullopt;
        return [queue, answer = std::move(*answer)] { queue(answer); };
    };
}

}  // namespace

void AddProgramScriptLines(MaravelApp& app) {
    platform::AddScriptLine(
        "states", [&app](std::string_view rest) -> std::optional<platform::ScriptLineAction> {
            std::optional<std::vector<u32>> ids = ReadCommandIds(rest);
            if (!ids) return std::nullopt;
            return [&app, ids = std::move(*ids)] {
                for (const u32 id : ids)
                    TraceItemState(app, id);
            };
        });
    platform::AddScriptLine("search", Queueing(&ReadSearchLine, &QueueSearchAnswer));
    platform::AddScriptLine("bookmarks", Queueing(&ReadBookmarksLine, &QueueBookmarksAnswer));
    platform::AddScriptLine("atlas", Queueing(&ReadAtlasLine, &QueueAtlasAnswer));
    AddDialogScriptLines();
    AddAwaitScriptLine();
    AddHostScriptLines();
}

}  // namespace mv
