#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/device_context.h"
#include "ui/menus/menu_control.h"
#include "ui/xml/property_bag.h"
#include "ui/xml/status_codes.h"

namespace mv {

class ImageCache;
class TinyXMLDocument;

// Load flags: empty the menu without laying it out; no page button (a page shows what fits).
inline constexpr u32 kMenuLoadEmpty = 0x1;
inline constexpr u32 kMenuLoadNoPageButton = 0x2;

// What firing a control did: nothing, changed the menu (repaint), or fired for the dialog.
// Failures are negative status codes, passed on as they are.
inline constexpr StatusCode kFireNothing = 0;
inline constexpr StatusCode kFireRepaint = 1;
inline constexpr StatusCode kFireForDialog = 2;

// The background of every menu.
inline constexpr platform::ColourRef kMenuBackground = 0xECF4F6;

// A full-screen menu whose content is a "menu" element of a language pack: its items laid out
// as a grid of controls over the window, paged when they outnumber the cells, switched by their
// "submenu" and "nextmenu" links with a history to go back, fired by the pen, the dialog's tick
// and the keys, and drawn with skins or rounded buttons. Results are status codes: nothing is
// thrown. Derived menus (a bar of control buttons, the keyboard) use the virtual operations.
// User-interface thread only.
class AdvancedMenu {
public:
    // A menu's own operation run when a control of that name fires: the control and the firing
    // result, which it may change; its value ends the firing's own handling.
    using MenuHandler = std::function<i32(MenuControl* control, StatusCode* result)>;
    using Controls = std::vector<std::unique_ptr<MenuControl>>;

    AdvancedMenu();
    virtual ~AdvancedMenu();
    AdvancedMenu(const AdvancedMenu&) = delete;
    AdvancedMenu& operator=(const AdvancedMenu&) = delete;

    virtual void Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom);
    // 0, or 1 when a held auto-repeating control fired again; a failure of that firing.
    virtual StatusCode OnTick(u32 timerId);
    virtual StatusCode OnPenDown(u32 flags, i32 x, i32 y);
    virtual StatusCode OnPenMove(u32 flags, i32 x, i32 y);
    // Fires the control under the point: kFireNothing, kFireRepaint, kFireForDialog or a failure.
    virtual StatusCode OnPenUp(u32 flags, i32 x, i32 y);
    virtual MenuControl* GetCurrentControl() { return current_; }
    virtual MenuControl* GetFiredControl() { return fired_; }
    virtual void SetCurrentControl(MenuControl* control);
    virtual void SetFiredControl(MenuControl* control) { fired_ = control; }
    virtual void OnControl(MenuControl*) {}
    // Lays the menu out over the rectangle: 0; 1 without a document or cursor; a failure, with
    // kStatusInvalidArgument where the menu element, its "items" or a row or column is missing.
    virtual StatusCode Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags);
    virtual StatusCode Reload();
    // Told of a fired control that no menu handler took.
    virtual void OnKeyControl(MenuControl*, StatusCode*) {}
    virtual platform::ColourRef GetDefaultColor(std::u16string_view name,
                                                std::u16string_view skinClass);
    virtual platform::ColourRef GetDefaultPressedColor(std::u16string_view name,
                                                       std::u16string_view skinClass);
    virtual bool IsAutoRepeatControl(std::u16string_view) { return false; }
    virtual std::optional<platform::Rect> GetEditRect() { return std::nullopt; }
    virtual void SetEditFocus(bool focus) { editFocus_ = focus; }
    virtual bool HasEditFocus() { return editFocus_; }
    virtual bool OnEditArrowKey(u32) { return false; }
    virtual StatusCode ActivateEdit() { return kStatusOk; }
    // The values that override a control's attributes; none here.
    virtual PropertyBag& GetControlDefaults(std::u16string_view controlName);
    virtual void OnBackKey() {}

    void SetImageCache(ImageCache* cache) { imageCache_ = cache; }
    ImageCache* GetImageCache() const { return imageCache_; }
    TinyXMLDocument* GetDocument() const { return document_; }
    const std::u16string& GetMenuName() const { return menuName_; }

    // Switches to the menu `name` of the packs, the history untouched: 0; 1 for an empty name;
    // kStatusNoPointer when no pack holds it. The controls stay until the next Load.
    StatusCode SelectMenu(std::u16string_view name);
    // The same after emptying the history (`push` false) or adding the current menu to it.
    StatusCode LoadMenu(std::u16string_view name, bool push);
    // Back to the last menu of the history and reloads: 0; 1 with an empty history.
    StatusCode Back();
    // Puts the document's cursor on this menu's element.
    StatusCode SelectMenuNode();
    const std::vector<std::u16string>& GetHistory() const { return history_; }

    i32 GetPageOffset() const { return pageOffset_; }
    // Stores `offset` rounded down to a whole page; the offset before.
    i32 SetPageOffset(i32 offset);
    i32 GetPageSize() const { return pageSize_; }
    StatusCode NextPage();
    StatusCode PrevPage();

    // The first control of that name, letter case ignored; null for none.
    MenuControl* FindControl(std::u16string_view name);
    MenuControl* ControlAtPoint(i32 x, i32 y);
    void EnsureCurrentControl();
    const Controls& GetControls() const { return controls_; }
    const platform::Rect& GetLoadRect() const { return loadRect_; }
    u32 GetLoadFlags() const { return loadFlags_; }

    i32 RegisterHandler(std::u16string_view name, MenuHandler handler);
    // Whether a handler map entry of exactly that name is present (with or without a handler).
    bool HasHandlerEntry(std::u16string_view name) const;
    void SetResult(std::u16string_view name, StatusCode code);
    void ClearResult();
    const std::u16string& GetResultName() const { return resultName_; }
    StatusCode GetResultCode() const { return resultCode_; }

    // The items of the menu element under the document's cursor as a grid over the rectangle,
    // from item `start`; `paged` adds the page button and sets the page size. 0, 1 when no row
    // or column is left, or the failing document step's code.
    StatusCode LayoutItems(TinyXMLDocument* document, i32 left, i32 top, i32 right, i32 bottom,
                           i32 start, bool paged);
    // One control from the "control" element under the document's cursor, at `rect` or at its
    // own "x", "y", "cx", "cy"; null without a document or a position.
    MenuControl* CreateControl(TinyXMLDocument* document, const platform::Rect* rect);
    std::u16string GetControlName(TinyXMLDocument* document, MenuControlKind kind);
    std::u16string GetControlText(TinyXMLDocument* document, MenuControlKind kind);

    // Input (menu_input.cpp).
    StatusCode FireControlByName(std::u16string_view name);
    // Return: the edit line's ActivateEdit when it has the focus, else the current control fired.
    StatusCode ActivateCurrent();
    StatusCode FireControl(MenuControl* control);
    void OnControlFired(MenuControl* control, StatusCode* result);
    void NavigateByArrowKey(u32 key);
    u32 GetRepeatCount() const { return repeatCount_; }
    std::optional<u32> GetPenDownTime() const { return penDownTime_; }

    // Paints every control, the current one pressed.
    void DrawControls(platform::HDC dc);
    platform::ColourRef GetBackgroundColour() const { return background_; }

protected:
    // Appends a control made with the menu's image cache and the colours of its class.
    MenuControl* AddControl(const platform::Rect& rect, TinyXMLDocument* document, TiXmlNode* node,
                            MenuControlKind kind, MenuControlTexts texts, i32 fontSize);
    Controls& MutableControls() { return controls_; }

private:
    StatusCode FireOwnControl(MenuControl* control, bool& reloadDue);
    // Drops the controls and every pointer into them.
    void ClearControls();

    platform::Rect loadRect_;
    u32 loadFlags_ = 0;
    u32 repeatCount_ = 0;
    MenuControl* current_ = nullptr;
    ImageCache* imageCache_ = nullptr;
    i32 pageOffset_ = 0;
    i32 pageSize_ = 0;
    std::u16string menuName_ = u"main";
    platform::ColourRef background_ = kMenuBackground;
    Controls controls_;
    std::map<std::u16string, MenuHandler, std::less<>> handlers_;
    TinyXMLDocument* document_ = nullptr;
    std::vector<std::u16string> history_;
    // Set while the pen is down on a control; none while it is up.
    std::optional<u32> penDownTime_;
    std::u16string resultName_;
    StatusCode resultCode_ = kStatusOk;
    MenuControl* fired_ = nullptr;
    bool editFocus_ = false;
    PropertyBag controlDefaults_;
};

}  // namespace mv
