#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/window.h"

namespace mv::platform {

// What an edit tells its owner: the keys coming (`other` the window that had them) and going
// (`other` the window that gains them, null for none); each key going down or up while it holds
// the keys, then the character a key going down gives, before the edit types it, which the owner
// may refuse by answering false; and a change of its text by typing.
struct EditEvents {
    std::function<void(Window* other)> focusGained{};
    std::function<void(Window* other)> focusLost{};
    std::function<void(const Message& key)> key{};
    std::function<bool(char16_t character)> character{};
    std::function<void()> changed{};
};

// The character a key gives: a letter key its small letter, a digit, the space, Back (8),
// Enter (13), Escape (27); none for the others.
std::optional<char16_t> CharacterOfKey(u32 key);

// An edit that takes over a window: its text is the window's, framed, in its font; a tap gives
// it the keys. While it holds them each key that gives a character types it over the selection:
// Back deletes the selection or the unit before the caret, Enter starts a new line ("\r\n") in a
// multi-line edit. Lines of a multi-line edit are split at "\r\n". The window must go before
// this object does; the owner must not destroy the edit from within its events.
// User-interface thread only.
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

private:
    void Handle(Window& window, const Message& m);
    void TakeCharacter(char16_t character);
    void Paint(Window& window);
    std::size_t TextSize() const;

    Window* window_ = nullptr;
    bool multiLine_ = false;
    EditEvents events_;
    std::optional<Font> font_;
    std::size_t limit_ = 0;
    i32 start_ = 0;
    i32 end_ = 0;
};

}  // namespace mv::platform
