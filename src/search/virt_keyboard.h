#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "search/content_index.h"
#include "search/search_engine.h"
#include "ui/menus/advanced_menu_ex.h"
#include "ui/text_input_line.h"

namespace mv {

// What a key remembers of its taps: the index of its character shown last, -1 when it was typed
// without multi-tap.
struct KeyTapState {
    i32 index = -1;
};

// Load flags of the keyboard, beside the menus' kMenuLoadEmpty (only the list, no keys).
inline constexpr u32 kKeyboardLoadSymbols = 0x4;
inline constexpr u32 kKeyboardLoadNoRowNumbers = 0x10;

// The on-screen keyboard of the search, atlas and bookmark dialogs: a menu whose keys are named
// by their characters, an edit line above them and, once the dialog attaches a content index, a
// list of the entries that the search engine narrows as the user types. Keys of several
// characters type by multi-tap (the same key again within the time-out cycles its characters)
// or, in T9 mode, their first character. Without a content index the keyboard is in keyboard
// mode (automatic capitals, arrows move the cursor); with one in list mode (rows are tapped,
// arrows scroll the selected row's text). User-interface thread only.
class VirtKeyboard : public AdvancedMenuEx {
public:
    VirtKeyboard();

    // Lays out the edit area, the list, the extra buttons, the keys, the symbols and the bar
    // over the rectangle (virt_keyboard_layout.cpp); the keys' result.
    StatusCode Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags) override;
    StatusCode Reload() override;
    // Keys, buttons, the framed edit line and the candidate rows (virt_keyboard_drawing.cpp).
    void Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;
    StatusCode OnTick(u32 timerId) override;
    StatusCode OnPenDown(u32 flags, i32 x, i32 y) override;
    StatusCode OnPenUp(u32 flags, i32 x, i32 y) override;
    void OnKeyControl(MenuControl* control, StatusCode* result) override;
    bool IsAutoRepeatControl(std::u16string_view name) override;
    std::optional<platform::Rect> GetEditRect() override { return editArea_; }
    void SetEditFocus(bool focus) override;
    bool OnEditArrowKey(u32 key) override;
    StatusCode ActivateEdit() override;
    void OnBackKey() override;

    // Attaches a content index (null: keyboard mode) with the group to search and the dialog's
    // ticks, one byte per entry of the index (or null); the line is emptied.
    void SetContent(ContentIndex* index, std::u16string_view group, u8* ticks);
    // The line holds `text`, the cursor at its end; in keyboard mode the automatic capitals
    // take a text given to be edited as typed.
    void SetText(std::u16string_view text);
    std::u16string GetText() const { return edit_.GetText(); }
    void SetPrompt(std::u16string_view prompt) { prompt_ = prompt; }
    void SetT9Mode(bool on);
    bool GetT9Mode() const { return t9Mode_; }
    void SetSelection(i32 entry, i32 row);
    i32 GetSelectedEntryNumber() const { return selectedEntry_; }
    i32 GetSelectedRow() const { return selectedRow_; }
    i32 GetTopRow() const { return topRow_; }
    void SetTopRow(i32 row) { topRow_ = row; }
    // The selected entry; none without a content index or a selection inside it.
    const ContentEntry* GetSelectedEntry() const;
    void SetEnterControl(std::u16string_view name) { enterControl_ = name; }
    // Sets or flips the tick of `entry` (-1: the selected one): 1, or 0 without ticks or outside
    // the index.
    i32 SetCheck(i32 entry, bool value, bool toggle);
    bool GetCheck(i32 entry) const;
    i32 MoveLeft();
    i32 MoveRight();
    i32 SelectNext();
    i32 SelectPrev();

    // The entry numbers of the candidates, in the order shown.
    std::span<const u32> GetCandidates() const;
    const TextInputLine& GetEditLine() const { return edit_; }
    i32 GetRowsPerPage() const { return rowsPerPage_; }
    i32 GetRowHeight() const { return rowHeight_; }
    i32 GetRowScroll() const { return rowScroll_; }
    const platform::Rect& GetEditArea() const { return editArea_; }
    const platform::Rect& GetListArea() const { return listArea_; }
    bool HasTicks() const { return ticks_ != nullptr; }
    bool IsListMode() const { return content_ != nullptr; }
    // The time-out after which a multi-tap character is committed.
    static constexpr u32 kMultiTapTimeoutMs = 800;

private:
    // The sizes Load has worked out for its parts.
    struct KeyboardGeometry {
        i32 width = 0;
        i32 height = 0;
        i32 editHeight = 0;
        f64 extraHeight = 0;
    };
    // The keys, symbols and extra buttons, the document `extras` on the extra buttons' element
    // (or on the menu's when it has none).
    StatusCode LoadParts(TinyXMLDocument& extras, bool hasExtras, const KeyboardGeometry& geometry,
                         std::optional<StatusCode>& keysResult);
    void RefreshCandidates();
    // Switches between capitals and small letters for what the line holds; `typed` false for a
    // text given rather than typed.
    void UpdateAutoCaps(bool typed = true);
    StatusCode OnListTap(i32 x, i32 y);
    // Fires the Enter control for the dialog: kFireForDialog, or 0 when there is none.
    StatusCode FireEnterControl();
    void Deselect();
    // What Backspace and the Back key share: the character before the cursor (or the pending
    // one) deleted, the candidates looked up again at once.
    void DeleteBack();
    // The pending character, if any, committed and the candidates looked up for the line.
    void FinishTyping();
    // The pending character stays where it is and the cursor moves past it.
    void CommitPending();
    i32 OnScrollUp();
    i32 OnScrollDown();
    i32 RowCount() const { return static_cast<i32>(GetCandidates().size()); }

    // Drawing (virt_keyboard_drawing.cpp).
    void DrawEditLine(platform::HDC dc, i32 left, i32 top, i32 right, i32 largeFont);
    void DrawRows(platform::HDC dc, i32 largeFont, i32 smallFont);
    i32 FitRowText(platform::HDC dc, std::u16string_view name) const;

    // The arguments of the last Load, for Reload: the bar's menu keeps those of the keys.
    platform::Rect loadArea_;
    u32 loadFlags_ = 0;
    TextInputLine edit_;
    std::u16string enterControl_ = u"Button_Done";
    std::map<std::u16string, KeyTapState, std::less<>> keyStates_;
    KeyTapState* lastKeyState_ = nullptr;
    ContentIndex* content_ = nullptr;
    u8* ticks_ = nullptr;
    i32 checkColumnWidth_ = 0;
    platform::Rect editArea_;
    platform::Rect listArea_;
    i32 rowsPerPage_ = 1;
    i32 topRow_ = 0;
    i32 rowHeight_ = 30;
    // When the key whose character is pending was typed last; none when nothing waits to be
    // committed (a key may well be typed at tick 0).
    std::optional<u32> lastKeyTime_;
    bool t9Mode_ = false;
    i32 rowScroll_ = 0;
    // Keyboard mode: the control that fired at the last pen-up; every Load forgets it with the
    // controls it points into.
    MenuControl* lastFired_ = nullptr;
    SEngine engine_;
    i32 selectedEntry_ = -1;
    i32 selectedRow_ = -1;
    std::u16string prompt_;
    bool autoCapsPending_ = true;
};

}  // namespace mv
