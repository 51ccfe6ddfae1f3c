#include "ui/menus/menu_trace.h"

#include <cstdio>

#include "platform/text/text.h"
#include "ui/menus/advanced_menu.h"

namespace mv {
namespace {

MenuTraceSink& TraceSink() {
    static MenuTraceSink sink;
    return sink;
}

std::vector<std::function<void(std::size_t)>*>& OpenStepScopes() {
    static std::vector<std::function<void(std::size_t)>*> scopes;
    return scopes;
}

}  // namespace

void SetMenuTraceSink(MenuTraceSink sink) {
    TraceSink() = std::move(sink);
}

bool MenuTraceOn() {
    return static_cast<bool>(TraceSink());
}

void MenuTrace(std::string_view line) {
    if (const MenuTraceSink& sink = TraceSink()) sink(line);
}

std::vector<std::string> MenuLayoutLines(const AdvancedMenu& menu) {
    std::vector<std::string> lines;
    lines.push_back("layout\t" + platform::Utf16ToUtf8(menu.GetMenuName()) + "\t" +
                    std::to_string(menu.GetPageOffset()) + "\t" +
                    std::to_string(menu.GetPageSize()) + "\t" +
                    std::to_string(menu.GetControls().size()));
    for (std::size_t i = 0; i < menu.GetControls().size(); ++i) {
        const MenuControl& control = *menu.GetControls()[i];
        const platform::Rect& r = control.GetRect();
        char numbers[96];
        std::snprintf(numbers, sizeof numbers, "%d\t%d\t%d\t%d\t%d",
                      static_cast<int>(control.GetKind()), r.left, r.top, r.right, r.bottom);
        lines.push_back("control\t" + std::to_string(i) + "\t" +
                        platform::Utf16ToUtf8(control.GetName()) + "\t" + numbers + "\t" +
                        platform::Utf16ToUtf8(control.GetText()));
    }
    return lines;
}

std::string MenuStepLine(std::size_t line, AdvancedMenu& menu) {
    const MenuControl* current = menu.GetCurrentControl();
    return "step\t" + std::to_string(line) + "\t" + platform::Utf16ToUtf8(menu.GetMenuName()) +
           "\t" + std::to_string(menu.GetPageOffset()) + "\t" +
           (current != nullptr ? platform::Utf16ToUtf8(current->GetName()) : std::string("-")) +
           "\t" + std::to_string(menu.GetHistory().size());
}

MenuStepScope::MenuStepScope(std::function<void(std::size_t line)> onStep)
    : onStep_(std::move(onStep)) {
    OpenStepScopes().push_back(&onStep_);
}

MenuStepScope::~MenuStepScope() {
    std::erase(OpenStepScopes(), &onStep_);
}

void TraceMenuStep(std::size_t line) {
    if (OpenStepScopes().empty()) return;
    // A copy runs: the step may close the dialog and its scope.
    const std::function<void(std::size_t)> onStep = *OpenStepScopes().back();
    if (onStep) onStep(line);
}

}  // namespace mv
