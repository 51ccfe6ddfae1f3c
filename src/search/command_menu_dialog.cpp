#include "search/command_menu_dialog.h"

#include <array>
#include <utility>

#include "platform/widgets/controls/dialog_template.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

constexpr std::u16string_view kCommandMenuName = u"GeneratedCommandMenu";
constexpr std::u16string_view kCommandMenuItems = u"\\\\menu:name=GeneratedCommandMenu\\items";
// The menu's flags: no page button, every item on one page.
constexpr u32 kCommandMenuFlags = kMenuLoadNoPageButton;

CommandToggleLook Toggle(bool on, CommandToggleLook whenOn, CommandToggleLook whenOff) {
    return on ? whenOn : whenOff;
}

}  // namespace

CommandToggleLook GpsItemState(bool on) {
    return Toggle(on, {u"GPS_off", u"@GPSOff"}, {u"GPS_on", u"@GPSOn"});
}

CommandToggleLook ScreenItemState(bool perspective) {
    return Toggle(perspective, {u"view2D", u"@Screen2D"}, {u"view3D", u"@Screen3D"});
}

CommandToggleLook PaletteItemState(bool night) {
    return Toggle(night, {u"palette_day", u"@PaletteDay"}, {u"palette_night", u"@PaletteNight"});
}

CommandToggleLook JamsItemState(bool shown) {
    return Toggle(shown, {u"jams_off", u"@jams_off"}, {u"jams_on", u"@jams_on"});
}

CCommandMenuDlg::CCommandMenuDlg(platform::Display& display, const CommandMenuStates& states)
    : CCommandMenuDlgBase(display), states_(states) {}

CCommandMenuDlg::~CCommandMenuDlg() {
    DetachMenu();
}

bool CCommandMenuDlg::OnInitDialog() {
    CADMBaseDialog::OnInitDialog();
    if (!LangManager::Instance().HasAllKeyboardLayouts()) {
        OnCancel();
        return false;
    }
    menu_.SetImageCache(&ImageCache::Instance());
    if (!BuildCommandMenu()) OnCancel();
    AttachMenu(&menu_, kCommandMenuFlags);
    if (platform::Window* window = GetWindow()) {
        const platform::Rect client = window->ClientRect();
        ResizeMenu(client.right, client.bottom);
    }
    stepScope_.emplace([this](std::size_t line) {
        if (!Ended()) TraceMenuStepOf(line, menu_, nullptr);
    });
    if (!Ended()) TraceMenuStepOf(0, menu_, nullptr);
    return true;
}

void CCommandMenuDlg::OnDestroy() {
    stepScope_.reset();
    CCommandMenuDlgBase::OnDestroy();
}

bool CCommandMenuDlg::BuildCommandMenu() {
    LangManager& packs = LangManager::Instance();
    TinyXMLDocument* document = packs.FindDocument(u"menu", kCommandMenuName);
    if (document == nullptr) return false;
    const std::array<std::pair<std::u16string_view, CommandToggleLook>, 4> toggles{{
        {u"item:name=gps", GpsItemState(states_.gpsOn)},
        {u"item:name=screen", ScreenItemState(states_.perspective)},
        {u"item:name=palette", PaletteItemState(states_.nightPalette)},
        {u"item:name=jams", JamsItemState(states_.jamsShown)},
    }};
    // A step that fails ends the rewriting; what was set stays, and the menu is shown.
    if (document->EnterPath(kCommandMenuItems, 0) == kStatusOk) {
        for (const auto& [item, look] : toggles) {
            if (document->EnterPath(item, 0) != kStatusOk) break;
            const bool set =
                document->SetAttribute(u"image", look.image) == kStatusOk &&
                document->SetAttribute(u"tip", packs.Translate(look.tipKey, 0)) == kStatusOk;
            if (document->CursorToParent() != kStatusOk || !set) break;
        }
    }
    return menu_.LoadMenu(kCommandMenuName, false) == kStatusOk;
}

i32 CCommandMenuDlg::OnControl(MenuControl* control) {
    if (control == nullptr) return 0;
    chosen_ = control->GetName();
    EndDialog(static_cast<i32>(platform::kIdOk));
    return 0;
}

}  // namespace mv
