#pragma once

#include <optional>
#include <string>

#include "platform/draw/colour_ref.h"
#include "platform/draw/device_context.h"
#include "platform/draw/memory_bitmap.h"

namespace mv {

class ImageCache;
class TinyXMLDocument;
class TiXmlNode;

// What a control of a menu is: one of the menu's XML, or the page button "Button_Next".
enum class MenuControlKind : i32 { kItem = 0, kPageButton = 1 };

// The texts a control is made with.
struct MenuControlTexts {
    std::u16string name;
    // The caption, already translated.
    std::u16string text;
    std::u16string image;
    // The skin class of the background, and the colour class.
    std::u16string skinClass;
    // The pack in which the icon is looked up.
    std::u16string lang;
    std::u16string nextMenu;
};

// One look of a control: its colours and, once drawn, the picture later paints copy.
struct MenuControlLook {
    platform::ColourRef fill = 0;
    platform::ColourRef text = 0;
    std::optional<platform::MemoryBitmap> picture;
};

// One button of a full-screen menu: a cell of the window with its name, caption, icon and skin,
// drawn in a normal and a pressed look. The menu owns its controls and keeps each at one
// address for its life. User-interface thread only.
class MenuControl {
public:
    MenuControl(ImageCache* imageCache, const platform::Rect& rect, TinyXMLDocument* document,
                TiXmlNode* node, MenuControlKind kind, MenuControlTexts texts);
    // Everything but the pictures, which the copy draws afresh, and the repeat count.
    MenuControl(const MenuControl& other);
    MenuControl& operator=(const MenuControl&) = delete;
    virtual ~MenuControl();

    // Draws the control at its rectangle moved by (dx, dy), in its pressed look when `pressed`:
    // the look's remembered picture when there is one, else the skin or a rounded button with
    // the icon, caption and (pressed) focus frame, then remembered. An empty rectangle draws
    // nothing. `memoryDc` is drawn with and left as it was.
    virtual void Draw(platform::HDC dc, platform::HDC memoryDc, bool pressed, i32 dx, i32 dy);
    // The colour left out of the control's icons.
    virtual platform::ColourRef GetTransparentColor() const { return 0xFF00FF; }

    void SetColors(platform::ColourRef normalFill, platform::ColourRef pressedFill,
                   platform::ColourRef normalText, platform::ColourRef pressedText, i32 fontSize);

    const std::u16string& GetName() const { return texts_.name; }
    const std::u16string& GetText() const { return texts_.text; }
    const MenuControlTexts& GetTexts() const { return texts_; }
    TiXmlNode* GetNode() const { return node_; }
    TinyXMLDocument* GetDocument() const { return document_; }
    MenuControlKind GetKind() const { return kind_; }
    const platform::Rect& GetRect() const { return rect_; }
    i32 GetFontSize() const { return fontSize_; }
    const MenuControlLook& GetLook(bool pressed) const { return pressed ? pressed_ : normal_; }
    // Whether (x, y) lies in the rectangle: left and top in, right and bottom out.
    bool HitTest(i32 x, i32 y) const;
    u32 GetRepeatCount() const { return repeatCount_; }
    void SetRepeatCount(u32 count) { repeatCount_ = count; }

    // The icon, caption and, when pressed, focus frame over the background already drawn.
    void DrawContent(platform::HDC dc, platform::HDC memoryDc, platform::ColourRef textColour,
                     bool pressed);
    // `text` in the control's font, fitted into the rectangle's inner part: one line when it
    // fits, else wrapped at blanks and centred as a block. Words are never broken: the font
    // shrinks until the widest fits, and one that does not fit at the smallest size is cut short
    // with an ellipsis.
    void DrawCaption(platform::HDC dc, std::u16string_view text, const platform::Rect& rect,
                     platform::ColourRef colour);
    // The extent of `text` in the control's font; none when it cannot be measured.
    std::optional<platform::Size> MeasureText(platform::HDC dc, std::u16string_view text) const;

private:
    void DrawBackground(platform::HDC dc, platform::HDC memoryDc, const MenuControlLook& look,
                        bool pressed);
    void DrawIcon(platform::HDC dc, platform::HDC memoryDc, platform::MemoryBitmap& icon,
                  platform::ColourRef textColour);
    void Remember(platform::HDC dc, MenuControlLook& look);

    platform::Rect rect_;
    TiXmlNode* node_ = nullptr;
    TinyXMLDocument* document_ = nullptr;
    MenuControlKind kind_ = MenuControlKind::kItem;
    ImageCache* imageCache_ = nullptr;
    MenuControlLook normal_{.fill = 0xFFFFFF, .text = 0, .picture = std::nullopt};
    MenuControlLook pressed_{.fill = 0, .text = 0xFFFFFF, .picture = std::nullopt};
    MenuControlTexts texts_;
    i32 fontSize_ = 0;
    u32 repeatCount_ = 0;
};

// A rounded rectangle with a one-pixel solid pen of `colour`, filled with it or hollow.
void DrawRoundRect(platform::HDC dc, platform::ColourRef colour, const platform::Rect& rect,
                   i32 corner, bool filled);

}  // namespace mv
