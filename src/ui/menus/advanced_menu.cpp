#include "ui/menus/advanced_menu.h"

#include <algorithm>
#include <limits>

#include "platform/text/text_case.h"
#include "ui/lang/lang_manager.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

constexpr platform::ColourRef kControlClassFill = 0x5FA3FC;
constexpr platform::ColourRef kAllColourBits = 0xFFFFFF;
// The font size of a "control" element that names none, in points.
constexpr i32 kControlFontSize = 14;

i32 ClampedToInt(i64 value) {
    return static_cast<i32>(
        std::clamp<i64>(value, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

// The bag's value of `name`, else the cursor element's attribute, else `fallback`.
std::u16string OverriddenAttribute(PropertyBag& defaults, TinyXMLDocument& document,
                                   std::u16string_view name, std::u16string_view fallback) {
    if (const char16_t* value = defaults.GetString(name, nullptr)) return value;
    const char16_t* attribute = document.GetAttribute(name, nullptr);
    return attribute != nullptr ? std::u16string(attribute) : std::u16string(fallback);
}

}  // namespace

AdvancedMenu::AdvancedMenu() {
    // A control named so ends the menu like any other and still reaches the dialog.
    RegisterHandler(u"Button_Done", [](MenuControl*, StatusCode*) { return 1; });
}

AdvancedMenu::~AdvancedMenu() = default;

void AdvancedMenu::ClearControls() {
    current_ = nullptr;
    fired_ = nullptr;
    penDownTime_.reset();
    controls_.clear();
}

void AdvancedMenu::SetCurrentControl(MenuControl* control) {
    current_ = control;
    if (control != nullptr) SetEditFocus(false);
}

platform::ColourRef AdvancedMenu::GetDefaultColor(std::u16string_view,
                                                  std::u16string_view skinClass) {
    return platform::EqualIgnoringCase(skinClass, u"control") ? kControlClassFill : 0;
}

platform::ColourRef AdvancedMenu::GetDefaultPressedColor(std::u16string_view name,
                                                         std::u16string_view skinClass) {
    return AdvancedMenu::GetDefaultColor(name, skinClass);
}

PropertyBag& AdvancedMenu::GetControlDefaults(std::u16string_view) {
    controlDefaults_.Clear();
    return controlDefaults_;
}

StatusCode AdvancedMenu::SelectMenu(std::u16string_view name) {
    if (name.empty()) return kStatusNotFound;
    TinyXMLDocument* document = LangManager::Instance().FindDocument(u"menu", name);
    if (document == nullptr) return kStatusNoPointer;
    menuName_ = name;
    pageOffset_ = 0;
    document_ = document;
    return kStatusOk;
}

StatusCode AdvancedMenu::LoadMenu(std::u16string_view name, bool push) {
    if (name.empty()) return kStatusInvalidArgument;
    if (!push) {
        history_.clear();
    } else if (!menuName_.empty()) {
        history_.push_back(menuName_);
    }
    return SelectMenu(name);
}

StatusCode AdvancedMenu::Back() {
    if (history_.empty()) return kStatusNotFound;
    const std::u16string previous = std::move(history_.back());
    history_.pop_back();
    // A menu gone from the packs leaves the current one, which is reloaded all the same.
    SelectMenu(previous);
    const StatusCode code = Reload();
    return code < 0 ? code : kStatusOk;
}

StatusCode AdvancedMenu::SelectMenuNode() {
    if (document_ == nullptr) return kStatusNoPointer;
    return document_->EnterPath(u"\\\\menu:name=" + menuName_, 0);
}

StatusCode AdvancedMenu::Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags) {
    if (document_ == nullptr || document_->GetCursor() == nullptr) return kStatusNotFound;
    ClearControls();
    if ((flags & kMenuLoadEmpty) != 0 || right == left || bottom == top) return kStatusOk;
    loadRect_ = platform::Rect{left, top, right, bottom};
    loadFlags_ = flags;
    StatusCode code = document_->PushCursor();
    if (code != kStatusOk) return code;
    code = SelectMenuNode();
    if (code == kStatusOk)
        code = LayoutItems(document_, left, top, right, bottom, pageOffset_, true);
    const StatusCode restored = document_->PopCursor();
    if (code == kStatusOk) code = restored;
    // A missing menu element, "items", row or column is the caller's bad argument.
    return code == kStatusNotFound ? kStatusInvalidArgument : code;
}

StatusCode AdvancedMenu::Reload() {
    return Load(loadRect_.left, loadRect_.top, loadRect_.right, loadRect_.bottom, loadFlags_);
}

i32 AdvancedMenu::SetPageOffset(i32 offset) {
    const i32 previous = pageOffset_;
    pageOffset_ = pageSize_ == 0 ? offset : offset - offset % pageSize_;
    return previous;
}

StatusCode AdvancedMenu::NextPage() {
    pageOffset_ = ClampedToInt(i64{pageOffset_} + pageSize_);
    return Reload();
}

StatusCode AdvancedMenu::PrevPage() {
    pageOffset_ = ClampedToInt(i64{pageOffset_} - pageSize_);
    return Reload();
}

MenuControl* AdvancedMenu::FindControl(std::u16string_view name) {
    for (const std::unique_ptr<MenuControl>& control : controls_) {
        if (platform::EqualIgnoringCase(control->GetName(), name)) return control.get();
    }
    return nullptr;
}

MenuControl* AdvancedMenu::ControlAtPoint(i32 x, i32 y) {
    for (const std::unique_ptr<MenuControl>& control : controls_) {
        if (control->HitTest(x, y)) return control.get();
    }
    return nullptr;
}

void AdvancedMenu::EnsureCurrentControl() {
    if (current_ == nullptr && !controls_.empty()) current_ = controls_.front().get();
}

i32 AdvancedMenu::RegisterHandler(std::u16string_view name, MenuHandler handler) {
    handlers_.insert_or_assign(std::u16string(name), std::move(handler));
    return 1;
}

bool AdvancedMenu::HasHandlerEntry(std::u16string_view name) const {
    return handlers_.find(name) != handlers_.end();
}

void AdvancedMenu::SetResult(std::u16string_view name, StatusCode code) {
    resultName_ = name;
    resultCode_ = code;
}

void AdvancedMenu::ClearResult() {
    fired_ = nullptr;
    resultName_.clear();
    resultCode_ = kStatusOk;
}

MenuControl* AdvancedMenu::AddControl(const platform::Rect& rect, TinyXMLDocument* document,
                                      TiXmlNode* node, MenuControlKind kind, MenuControlTexts texts,
                                      i32 fontSize) {
    const platform::ColourRef normal = GetDefaultColor(texts.name, texts.skinClass);
    const platform::ColourRef pressed = GetDefaultPressedColor(texts.name, texts.skinClass);
    auto control =
        std::make_unique<MenuControl>(imageCache_, rect, document, node, kind, std::move(texts));
    control->SetColors(normal, pressed, ~normal & kAllColourBits, ~pressed & kAllColourBits,
                       fontSize);
    controls_.push_back(std::move(control));
    return controls_.back().get();
}

MenuControl* AdvancedMenu::CreateControl(TinyXMLDocument* document, const platform::Rect* rect) {
    if (document == nullptr) return nullptr;
    platform::Rect at;
    if (rect != nullptr) {
        at = *rect;
    } else {
        const i32 x = document->GetIntAttribute(u"x", -1);
        const i32 y = document->GetIntAttribute(u"y", -1);
        const i32 cx = document->GetIntAttribute(u"cx", -1);
        const i32 cy = document->GetIntAttribute(u"cy", -1);
        if (x == -1 || y == -1 || cx == -1 || cy == -1) return nullptr;
        at = platform::Rect{x, y, ClampedToInt(i64{x} + cx), ClampedToInt(i64{y} + cy)};
    }
    MenuControlTexts texts;
    texts.name = GetControlName(document, MenuControlKind::kItem);
    PropertyBag& defaults = GetControlDefaults(texts.name);
    texts.image = OverriddenAttribute(defaults, *document, u"image", texts.name);
    texts.skinClass = OverriddenAttribute(defaults, *document, u"class", u"");
    if (texts.skinClass.empty()) texts.skinClass = u"control";
    texts.lang = OverriddenAttribute(defaults, *document, u"lang", u"");
    texts.nextMenu = OverriddenAttribute(defaults, *document, u"nextmenu", u"");
    texts.text = GetControlText(document, MenuControlKind::kItem);
    const i32 fontSize = document->GetIntAttribute(u"fontsize", kControlFontSize);
    return AddControl(at, document, document->GetCursor(), MenuControlKind::kItem, std::move(texts),
                      fontSize);
}

std::u16string AdvancedMenu::GetControlName(TinyXMLDocument* document, MenuControlKind kind) {
    if (kind == MenuControlKind::kPageButton) return u"Button_Next";
    if (document == nullptr) return {};
    return document->GetAttribute(u"name", u"");
}

std::u16string AdvancedMenu::GetControlText(TinyXMLDocument* document, MenuControlKind kind) {
    if (kind == MenuControlKind::kPageButton || document == nullptr) return {};
    const std::u16string tip = document->GetAttribute(u"tip", u"");
    return std::u16string(LangManager::Instance().Translate(tip, 0));
}

}  // namespace mv
