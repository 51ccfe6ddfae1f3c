#pragma once

#include <cstddef>

namespace mv {

// A full-screen dialog that follows the input script's lines played in its modal loop.
class ScriptStepListener {
public:
    virtual void OnScriptStep(std::size_t line) = 0;

protected:
    ~ScriptStepListener() = default;
};

// Dialogs open, innermost last; a dialog is listed from its start to its end. User-interface
// thread only.
void PushScriptStepListener(ScriptStepListener& listener);
void PopScriptStepListener(const ScriptStepListener& listener);
// The program tells the innermost open dialog that script line `line` was played; nothing while
// none is open.
void TellScriptStepPlayed(std::size_t line);

}  // namespace mv
