#include "ui/menus/advanced_menu_ex.h"

#include <algorithm>
#include <cmath>

#include "platform/text/text_case.h"
#include "ui/lang/lang_manager.h"
#include "ui/menus/dialog_services.h"
#include "ui/xml/saved_cursor.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

constexpr i32 kSmallestBarHeight = 35;
constexpr f64 kBarShareOfScreen = 0.1;

}  // namespace

AdvancedMenuEx::AdvancedMenuEx() {
    RegisterHandler(u"Button_NextLayout", [this](MenuControl*, StatusCode* result) {
        return OnButtonLayout(true, result);
    });
    RegisterHandler(u"Button_PrevLayout", [this](MenuControl*, StatusCode* result) {
        return OnButtonLayout(false, result);
    });
    RegisterHandler(u"Button_Caps", [this](MenuControl* control, StatusCode* result) {
        return OnButtonCaps(control, result);
    });
}

std::u16string AdvancedMenuEx::SetControlButtonsName(std::u16string_view name) {
    std::u16string previous = std::move(controlButtonsName_);
    controlButtonsName_ = name;
    return previous;
}

bool AdvancedMenuEx::IsControlButton(const MenuControl* control) const {
    if (control == nullptr) return false;
    return std::any_of(controlButtonNames_.begin(), controlButtonNames_.end(),
                       [control](const std::u16string& name) {
                           return platform::EqualIgnoringCase(name, control->GetName());
                       });
}

i32 AdvancedMenuEx::GetControlBarHeight() const {
    const ScreenMetrics& screen = GetScreenMetrics();
    const i32 side = std::max(screen.GetWidth(), screen.GetHeight());
    // lround rounds halves away from zero.
    return std::max(kSmallestBarHeight, static_cast<i32>(std::lround(side * kBarShareOfScreen)));
}

StatusCode AdvancedMenuEx::Reload() {
    return Load(keptRect_.left, keptRect_.top, keptRect_.right, keptRect_.bottom, keptFlags_);
}

StatusCode AdvancedMenuEx::Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags) {
    keptRect_ = platform::Rect{left, top, right, bottom};
    keptFlags_ = flags;
    TinyXMLDocument* document = GetDocument();
    if (document == nullptr) return kStatusOk;
    std::optional<StatusCode> gridResult;
    ReadWithSavedCursor(*document, [&]() -> StatusCode {
        if (const StatusCode code = SelectMenuNode(); code != kStatusOk) return code;
        if (document->EnterPath(u"controlbuttons", 0) != kStatusOk) {
            gridResult = AdvancedMenu::Load(left, top, right, bottom, flags);
            return kStatusOk;
        }
        const i32 barHeight = GetControlBarHeight();
        gridResult = ReadWithSavedCursor(*document, [&] {
            return AdvancedMenu::Load(left, top, right, bottom - barHeight, flags);
        });
        const bool forced = document->GetIntAttribute(u"forced", 0) != 0;
        std::u16string setName = controlButtonsName_;
        if (setName.empty()) setName = document->GetAttribute(u"ref", u"");
        TinyXMLDocument* shared = forced || setName.empty() ? nullptr
                                                            : LangManager::Instance().FindDocument(
                                                                  u"controlbuttons", setName);
        if (shared == nullptr) return MakeBarButtons(*document, bottom);
        return ReadWithSavedCursor(*shared, [&]() -> StatusCode {
            if (const StatusCode code = shared->EnterPath(u"\\\\controlbuttons:name=" + setName, 0);
                code != kStatusOk)
                return code;
            return MakeBarButtons(*shared, bottom);
        });
    });
    // What went wrong with the bar stays with the bar: the grid's result is the answer.
    return gridResult.value_or(kStatusOk);
}

StatusCode AdvancedMenuEx::MakeBarButtons(TinyXMLDocument& document, i32 bottom) {
    i32 count = 0;
    if (const StatusCode code = document.CountChildren(u"item", &count); code != kStatusOk)
        return code;
    i32 visible = 0;
    for (i32 i = 0; i < count; ++i) {
        const StatusCode code = ReadWithSavedCursor(document, [&]() -> StatusCode {
            if (const StatusCode entered = document.EnterPath(u"item", i); entered != kStatusOk)
                return entered;
            if (document.GetIntAttribute(u"hidden", 0) == 0) ++visible;
            return kStatusOk;
        });
        if (code != kStatusOk) return code;
    }
    // A bar of hidden buttons only needs no cell width: each gets the empty place.
    const i32 cellWidth = visible == 0 ? 0 : GetScreenMetrics().GetWidth() / visible;
    const i32 top = bottom - GetControlBarHeight();
    i32 cell = 0;
    for (i32 i = 0; i < count; ++i) {
        const StatusCode code = ReadWithSavedCursor(document, [&]() -> StatusCode {
            if (const StatusCode entered = document.EnterPath(u"item", i); entered != kStatusOk)
                return entered;
            platform::Rect place{0, top, 0, bottom};
            if (document.GetIntAttribute(u"hidden", 0) == 0) {
                place.left = cellWidth * cell;
                place.right = place.left + cellWidth;
                ++cell;
            }
            if (const MenuControl* control = CreateControl(&document, &place))
                controlButtonNames_.insert(control->GetName());
            return kStatusOk;
        });
        if (code != kStatusOk) return code;
    }
    return kStatusOk;
}

PropertyBag& AdvancedMenuEx::GetControlDefaults(std::u16string_view controlName) {
    LangManager& manager = LangManager::Instance();
    const bool next = controlName == u"Button_NextLayout";
    if (next || controlName == u"Button_PrevLayout") {
        const std::optional<std::u16string> target =
            next ? manager.NextLayout(GetMenuName()) : manager.PrevLayout(GetMenuName());
        if (PropertyBag* layout = target ? manager.FindLayout(*target) : nullptr) {
            layoutDefaults_ = *layout;
            return layoutDefaults_;
        }
    } else if (controlName == u"Button_Caps") {
        if (PropertyBag* layout = manager.FindLayout(GetMenuName())) {
            layoutDefaults_ = *layout;
            layoutDefaults_.SetString(u"nextmenu", layout->GetString(u"caps_nextmenu", u""));
            layoutDefaults_.SetString(u"image", layout->GetString(u"caps_image", u""));
            return layoutDefaults_;
        }
    }
    return AdvancedMenu::GetControlDefaults(controlName);
}

i32 AdvancedMenuEx::OnButtonLayout(bool next, StatusCode* result) {
    LangManager& manager = LangManager::Instance();
    const std::optional<std::u16string> name =
        next ? manager.NextLayout(GetMenuName()) : manager.PrevLayout(GetMenuName());
    if (!name || name->empty()) return 0;
    SelectMenu(*name);
    if (result != nullptr) *result = kFireRepaint;
    Reload();
    return 1;
}

i32 AdvancedMenuEx::OnButtonCaps(MenuControl*, StatusCode* result) {
    PropertyBag* layout = LangManager::Instance().FindLayout(GetMenuName());
    if (layout == nullptr) return 1;
    layoutDefaults_ = *layout;
    const char16_t* name = layout->GetString(u"caps_nextmenu", nullptr);
    if (name == nullptr) return 0;
    const std::u16string target = name;
    SelectMenu(target);
    if (result != nullptr) *result = kFireRepaint;
    Reload();
    return 1;
}

}  // namespace mv
