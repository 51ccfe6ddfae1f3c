#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "ui/menus/advanced_menu.h"

namespace mv::test {

// A menu that repeats the controls it is told to and notes what reached it unhandled.
class NotingMenu : public AdvancedMenu {
public:
    void OnKeyControl(MenuControl* control, StatusCode*) override {
        keyed.push_back(platform::Utf16ToUtf8(control->GetName()) + "#" +
                        std::to_string(control->GetRepeatCount()));
    }
    bool IsAutoRepeatControl(std::u16string_view name) override {
        return repeating.contains(std::u16string(name));
    }
    std::vector<std::string> keyed;
    std::set<std::u16string> repeating;
};

}  // namespace mv::test
