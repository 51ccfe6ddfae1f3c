#include "core/window/wait_cursor.h"

#include <mutex>

#include "platform/int_types.h"
#include "platform/window/window.h"

namespace mv {
namespace {

struct WaitCursorState {
    std::mutex mutex;
    bool enabled = false;
    i16 count = 0;
};

WaitCursorState& TheWaitCursor() {
    static WaitCursorState state;
    return state;
}

}  // namespace

WaitCursorScope::WaitCursorScope() {
    WaitCursorState& state = TheWaitCursor();
    const std::lock_guard lock(state.mutex);
    if (state.enabled && state.count < INT16_MAX) ++state.count;
    platform::ShowWaitCursor(state.count > 0);
}

WaitCursorScope::~WaitCursorScope() {
    WaitCursorState& state = TheWaitCursor();
    const std::lock_guard lock(state.mutex);
    if (state.enabled && state.count > 0) --state.count;
    platform::ShowWaitCursor(state.count > 0);
}

void WaitCursorScope::Enable(bool on) {
    WaitCursorState& state = TheWaitCursor();
    const std::lock_guard lock(state.mutex);
    state.enabled = on;
}

bool WaitCursorScope::Shown() {
    WaitCursorState& state = TheWaitCursor();
    const std::lock_guard lock(state.mutex);
    return state.count > 0;
}

}  // namespace mv
