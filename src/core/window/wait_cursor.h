#pragma once

namespace mv {

// Shows the wait cursor around a long operation when the WaitCursor setting asks for it; nested
// scopes show it once.
class WaitCursorScope {
public:
    WaitCursorScope();
    ~WaitCursorScope();
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

    static void Enable(bool on);
    static bool Shown();
};

}  // namespace mv
