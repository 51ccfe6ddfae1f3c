#include "ui/script_step_listeners.h"

#include <algorithm>
#include <vector>

namespace mv {
namespace {

std::vector<ScriptStepListener*>& OpenListeners() {
    static std::vector<ScriptStepListener*> listeners;
    return listeners;
}

}  // namespace

void PushScriptStepListener(ScriptStepListener& listener) {
    OpenListeners().push_back(&listener);
}

void PopScriptStepListener(const ScriptStepListener& listener) {
    std::vector<ScriptStepListener*>& listeners = OpenListeners();
    const auto found = std::find(listeners.rbegin(), listeners.rend(), &listener);
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
}

void TellScriptStepPlayed(std::size_t line) {
    if (!OpenListeners().empty()) OpenListeners().back()->OnScriptStep(line);
}

}  // namespace mv
