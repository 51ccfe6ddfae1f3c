#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/pack_document.h"
#include "ui/lang/lang_manager.h"
#include "ui/menus/advanced_menu.h"

namespace mv::test {

// Pack documents taken into the program's language manager for the life of the object.
class MenuPack {
public:
    explicit MenuPack(std::u16string_view xml) { Add(xml); }
    ~MenuPack() { LangManager::Instance().Unload(); }
    MenuPack(const MenuPack&) = delete;
    MenuPack& operator=(const MenuPack&) = delete;

    void Add(std::u16string_view xml) {
        documents_.push_back(LoadPackText(xml));
        ASSERT_NE(documents_.back(), nullptr);
        ASSERT_EQ(LangManager::Instance().LoadDocument(documents_.back().get()), kStatusOk);
    }

private:
    std::vector<std::unique_ptr<TinyXMLDocument>> documents_;
};

// "name@left,top,right,bottom" of every control, in order.
inline std::vector<std::string> ControlPlaces(const AdvancedMenu& menu) {
    std::vector<std::string> places;
    for (const auto& control : menu.GetControls()) {
        const platform::Rect& r = control->GetRect();
        std::string name(control->GetName().begin(), control->GetName().end());
        places.push_back(name + "@" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                         std::to_string(r.right) + "," + std::to_string(r.bottom));
    }
    return places;
}

// The names of the controls, in order.
inline std::vector<std::string> ControlNames(const AdvancedMenu& menu) {
    std::vector<std::string> names;
    for (const auto& control : menu.GetControls())
        names.emplace_back(control->GetName().begin(), control->GetName().end());
    return names;
}

}  // namespace mv::test
