#include "platform/scripts/script_program_lines.h"

#include <map>
#include <utility>

namespace mv::platform {
namespace {

std::map<std::string, ScriptLineReader, std::less<>>& ProgramLines() {
    static std::map<std::string, ScriptLineReader, std::less<>> lines;
    return lines;
}

std::optional<std::string>& LineFailure() {
    static std::optional<std::string> failure;
    return failure;
}

}  // namespace

void AddScriptLine(std::string verb, ScriptLineReader reader) {
    ProgramLines().insert_or_assign(std::move(verb), std::move(reader));
}

const ScriptLineReader* FindScriptLine(std::string_view verb) {
    const auto found = ProgramLines().find(verb);
    return found != ProgramLines().end() ? &found->second : nullptr;
}

void ClearScriptLines() {
    ProgramLines().clear();
}

void FailScriptLine(std::string error) {
    LineFailure() = std::move(error);
}

std::optional<std::string> TakeScriptLineFailure() {
    return std::exchange(LineFailure(), std::nullopt);
}

}  // namespace mv::platform
