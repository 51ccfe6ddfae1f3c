#include "app/view/command_menu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/scripts/scripted_choices.h"

namespace mv {
namespace {

constexpr std::array<std::pair<std::string_view, CommandKeyword>, 12> kKeywords{{
    {"open", CommandKeyword::kOpen},
    {"gps", CommandKeyword::kGps},
    {"screen", CommandKeyword::kScreen},
    {"palette", CommandKeyword::kPalette},
    {"highlight_off", CommandKeyword::kHighlightOff},
    {"update", CommandKeyword::kUpdate},
    {"jams", CommandKeyword::kJams},
    {"route_view", CommandKeyword::kRouteView},
    {"route_off", CommandKeyword::kRouteOff},
    {"north_up", CommandKeyword::kNorthUp},
    {"minimize", CommandKeyword::kMinimize},
    {"exit", CommandKeyword::kExit},
}};

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

std::optional<CommandMenuResult> TakeQueuedCommandMenu() {
    const std::optional<std::optional<std::string>> queued = platform::TakeCommandMenuChoice();
    if (!queued) return std::nullopt;
    if (!*queued) return CommandMenuResult{};
    return CommandMenuResult{1, **queued};
}

CommandMenuResult ScriptedCommandMenu(platform::HWND) {
    return TakeQueuedCommandMenu().value_or(CommandMenuResult{});
}

std::optional<CommandKeyword> FindCommandKeyword(std::string_view word) {
    for (const auto& [name, keyword] : kKeywords) {
        if (EqualIgnoringCase(word, name)) return keyword;
    }
    return std::nullopt;
}

std::string_view CommandKeywordName(CommandKeyword keyword) {
    return kKeywords[static_cast<std::size_t>(keyword)].first;
}

}  // namespace mv
