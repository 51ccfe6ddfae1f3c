#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/window/window.h"

namespace mv::platform {

// What an edit tells its owner: the keys coming (`other` the window that had them) and going
// (`other` the window that gains them, null for none); each key going down or up while it holds
// the keys, before the edit uses it, which the owner takes by answering true (the edit then
// leaves it, and the character it types); each character coming, before the edit types it,
// which the owner may refuse by answering false (Enter, 13, comes so in a multi-line edit); and a
// change of its text by the user.
struct EditEvents {
    std::function<void(Window* other)> focusGained{};
    std::function<void(Window* other)> focusLost{};
    std::function<bool(const Message& key)> key{};
    std::function<bool(char16_t character)> character{};
    std::function<void()> changed{};
};

// An edit that takes over a window: its text is the window's, framed, in its font; a tap gives
// it the keys and puts the caret where it fell. While it holds them each character that comes
// types over the selection; Back deletes the selection or the unit before the caret, Delete the
// one after it; Left, Right, Home and End move the caret; Enter starts a new line ("\r\n") in
// a multi-line edit. Every other key (Enter on one line, Escape, Up, Down, Tab, the buttons) is
// passed on to the dialog or window that the edit lies in, and so is its going up. Lines of a
// multi-line edit are split at "\r\n"; one line scrolls sideways to keep the caret in sight.
// The window must go before this object does; the owner must not destroy the edit from within
// its events. User-interface thread only.
class EditBox {
public:
    EditBox() = default;
    EditBox(const EditBox&) = delete;
    EditBox& operator=(const EditBox&) = delete;

    void Subclass(Window& window, bool multiLine, EditEvents events);
    Window* GetWindow() const { return window_; }

    // The selection from `start` to `end` (units; -1 as the end: the text's end; -1 as the
    // start: none, the caret at the end), kept within the text.
    void SetSel(i32 start, i32 end);
    i32 SelectionStart() const { return start_; }
    i32 SelectionEnd() const { return end_; }
    // `text` in place of the selection, as far as the limit lets it.
    void ReplaceSel(std::u16string_view text);
    // The font the text is drawn in; the dialogs' until set.
    void SetFont(Font font);
    // The most units the user may type in; 0 for no limit.
    void LimitText(std::size_t units) { limit_ = units; }
    // A password's edit shows a star for each unit of its text.
    void SetPassword(bool password);

private:
    void Handle(Window& window, const Message& m);
    // Whether the edit used the key going down; it passes on the others.
    bool TakeKey(const Message& key);
    bool UsesKey(u32 key) const;
    void TakeCharacter(char16_t character);
    void Edit(const std::function<void()>& change);
    void FollowText();
    void MoveCaret(i32 at);
    void PrepareText(HDC dc) const;
    // Where the first line's text begins, from the top.
    i32 FirstLineTop(i32 lineHeight) const;
    i32 LeftMargin() const;
    // The caret to the boundary between units nearest client point (x, y).
    void PlaceCaret(i32 x, i32 y);
    void Paint(Window& window);
    std::u16string Shown() const;
    std::size_t TextSize() const;

    Window* window_ = nullptr;
    bool multiLine_ = false;
    bool password_ = false;
    EditEvents events_;
    std::optional<Font> font_;
    std::size_t limit_ = 0;
    i32 start_ = 0;
    i32 end_ = 0;
    // The text as the edit last saw it.
    std::u16string known_;
    // The pixels one line's text is scrolled left by.
    i32 scroll_ = 0;
    // The owner took the key going down: the character it types does not reach the text.
    bool keyTaken_ = false;
};

}  // namespace mv::platform
