#pragma once

#include <string>
#include <type_traits>

#include "search/keyboard_trace_lines.h"
#include "search/virt_keyboard.h"
#include "ui/menus/menu_trace.h"

namespace mv {

// A menu of a full-screen dialog that traces each of its layouts: the "layout" and "control"
// lines and, for a keyboard, its "keyboard" line.
template <typename Base>
class TracedMenu : public Base {
public:
    StatusCode Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags) override {
        const StatusCode code = Base::Load(left, top, right, bottom, flags);
        if (code != kStatusOk || !MenuTraceOn()) return code;
        for (const std::string& line : MenuLayoutLines(*this))
            MenuTrace(line);
        if constexpr (std::is_base_of_v<VirtKeyboard, Base>) MenuTrace(KeyboardGeometryLine(*this));
        return code;
    }
};

// The "step" line of the menu that the stylus reaches now and, for a keyboard, its state.
inline void TraceMenuStepOf(std::size_t line, AdvancedMenu& menu, const ContentIndex* content) {
    if (!MenuTraceOn()) return;
    MenuTrace(MenuStepLine(line, menu));
    if (const auto* keyboard = dynamic_cast<const VirtKeyboard*>(&menu)) {
        for (const std::string& state : KeyboardStateLines(*keyboard, content))
            MenuTrace(state);
    }
}

}  // namespace mv
