#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/device_context.h"

namespace mv {

struct KeyTapState;

// The one-line text field of the on-screen keyboard: the typed text, a cursor, and whether the
// character at the cursor is still pending (a multi-tap key may replace it). It draws itself
// scrolled so that the cursor stays in view and remembers where each character went, so that a
// tap places the cursor. User-interface thread only.
class TextInputLine {
public:
    // Characters are inserted at the cursor; or the character at the cursor is pending and the
    // next one replaces it.
    static constexpr i32 kInsert = 0;
    static constexpr i32 kPending = 1;

    // Where a tap in `rect` puts the cursor.
    struct CharCell {
        platform::Rect rect;
        i32 position = 0;
    };

    const std::u16string& GetText() const { return text_; }
    // The cursor goes to the end; the mode and the pending key stay.
    void SetText(std::u16string_view text);
    i32 GetLength() const { return static_cast<i32>(text_.size()); }
    i32 GetCursor() const { return cursor_; }
    // Held to 0 .. the length.
    void SetCursor(i32 position);
    i32 GetMode() const { return mode_; }
    void SetMode(i32 mode) { mode_ = mode; }
    KeyTapState* GetPendingKey() const { return pendingKey_; }
    void SetPendingKey(KeyTapState* key) { pendingKey_ = key; }
    // Empty text, insert mode, cursor 0, no pending key.
    void Clear();
    // Insert mode: inserts at the cursor and moves past it. Pending mode: replaces the character
    // at the cursor (a blank is appended first at the end); the cursor stays.
    void PutChar(char16_t character);
    // Removes the character before the cursor, if any; the mode becomes insert in every case.
    void Backspace();
    // The cursor position of the first cell that holds the point; -1 for none.
    i32 HitTest(i32 x, i32 y) const;
    const std::vector<CharCell>& GetCells() const { return cells_; }

    // Draws the line in `rect` with the font, colours and background mode selected into `dc`:
    // the text before the cursor scrolled out to the left as far as needed, the caret or the
    // pending character underlined, and the rest cut at the right edge. An empty line shows
    // `prompt` in grey after the caret, which no tap selects.
    void Draw(platform::HDC dc, const platform::Rect& rect, std::u16string_view prompt = {});

private:
    std::u16string text_;
    i32 mode_ = kInsert;
    i32 cursor_ = 0;
    KeyTapState* pendingKey_ = nullptr;
    std::vector<CharCell> cells_;
};

}  // namespace mv
