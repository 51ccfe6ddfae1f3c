#include "app/shell/await_script_line.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/shell/trace.h"
#include "platform/scripts/script_program_lines.h"

namespace mv {

void AddAwaitScriptLine() {
    platform::AddScriptLine(
        "await", [](std::string_view rest) -> std::optional<platform::ScriptLineAction> {
            if (rest.empty()) return std::nullopt;
            return [prefix = std::string(rest)] {
                if (!AwaitTraced(prefix))
                    platform::FailScriptLine("no trace line \"" + prefix + "\"");
            };
        });
}

}  // namespace mv
