#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/controls/dialog_control_values.h"
#include "platform/widgets/controls/dialog_template.h"
#include "platform/widgets/controls/edit_box.h"
#include "platform/window/window.h"

namespace mv::platform {

class Dialog;

// What a dialog's handler hears: its start (the controls are made, nothing is shown yet), each
// command (a control's id when the user works it), each key going down before the dialog sees
// it and, on a property sheet's page, the sheet's OK (kApply) and Cancel (kReset). A command
// carries what the control tells (dialog_notifications.h). The handler answers whether it took
// the event; a page that does not take kApply keeps the sheet open.
struct DialogEvent {
    enum class Kind { kInit, kCommand, kKeyDown, kApply, kReset };
    Kind kind = Kind::kInit;
    u32 command = 0;
    u32 key = 0;
    u32 notification = 0;
};
using DialogHandler = std::function<bool(Dialog&, const DialogEvent&)>;

// One control as a dump shows it: its kind, state, text (a list's selected item) and items.
struct DialogControlReport {
    DialogControl::Kind kind = DialogControl::Kind::kText;
    u32 id = 0;
    bool enabled = true;
    bool checked = false;
    i32 selection = -1;
    std::u16string text;
    std::vector<ComboItem> items;
};

// What a dialog may take over beyond its start and its commands, each left to the dialog when
// empty: its window's timers and new sizes, the erasing of its face before it paints (true when
// the hook painted it) and the colours of a static text, whose background colour in `dc` and
// fill `brush` the hook sets (true when it did); and whether the work the dialog stands for, on
// another thread, has ended, looked at as its loop goes round: the dialog then ends as OK ends
// it. That thread wakes the loop once it has ended (Display::PostMessage with kWmNull).
struct DialogHooks {
    std::function<void(Dialog&, u32 timer)> timer{};
    std::function<void(Dialog&)> size{};
    std::function<bool(Dialog&, HDC dc)> eraseBackground{};
    std::function<bool(Dialog&, HDC dc, u32 controlId, ColourRef& brush)> controlColour{};
    std::function<bool()> workEnded{};
};

// A dialog while it runs: its window and controls, which its handler reads and changes.
class Dialog {
public:
    // The window, hidden, centred on the display's screen, with its controls.
    Dialog(Display& display, const DialogTemplate& dialog, DialogHandler handler,
           DialogHooks hooks = {});
    // A property sheet's page: a child of `parent` with its top left corner at `origin`, hidden.
    Dialog(Window& parent, Point origin, const DialogTemplate& dialog, DialogHandler handler);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    Window& GetWindow() { return *window_; }
    // Ends the modal loop; DialogBox returns `result`.
    void EndDialog(i32 result);
    bool Ended() const { return ended_; }
    i32 Result() const { return result_; }

    // The control of that id, of the template or made by the handler as a child of the
    // dialog's window; null for none.
    Window* GetDlgItem(u32 id);
    // False when the dialog has no control of that id.
    bool SetDlgItemText(u32 id, std::u16string_view text);
    std::u16string GetDlgItemText(u32 id);
    bool EnableDlgItem(u32 id, bool enabled);
    bool IsDlgItemEnabled(u32 id);
    const DialogTemplate& Template() const { return template_; }
    const DialogHandler& Handler() const { return handler_; }

    // Check boxes, radios and tabs (dialog_box_controls.cpp); unchecked without the control.
    void CheckDlgButton(u32 id, bool checked);
    bool IsDlgButtonChecked(u32 id);
    // Drop-down lists and list boxes: their items and selection (-1 none), changed without
    // telling the handler. A sorted one (kStyleSorted) adds an item in the list collation, after
    // its equals, and answers where. Indexes out of range change nothing; empty and -1 without
    // the control.
    i32 AddComboItem(u32 id, std::u16string_view text, i64 data);
    void InsertComboItem(u32 id, i32 index, std::u16string_view text, i64 data);
    void DeleteComboItem(u32 id, i32 index);
    void ClearComboItems(u32 id);
    void SetComboSelection(u32 id, i32 index);
    i32 ComboSelection(u32 id);
    i32 ComboCount(u32 id);
    std::optional<ComboItem> GetComboItem(u32 id, i32 index);
    // The first item after `after` (-1: from the first) whose text begins with `prefix`, or
    // equals `text`, case ignored, the search wrapping round to `after` itself; -1 for none.
    i32 FindItemStartingWith(u32 id, i32 after, std::u16string_view prefix);
    i32 FindItemExact(u32 id, i32 after, std::u16string_view text);
    // The item a list box shows in its first row; a list box scrolls no further than puts its
    // last item in its last row. Setting a selection scrolls it into view.
    void SetTopIndex(u32 id, i32 index);
    i32 TopIndex(u32 id);

    // As the user would: selects item `value` of a list, checks (1) or clears (0) a box or a
    // radio (checking a radio clears the others of its run), or types `value` into an edit,
    // then tells the handler; a disabled control and other kinds ignore it. A control the
    // handler made takes `value` as its text, then the handler is told. False without the
    // control, here or on the page shown inside.
    bool SetControl(u32 id, std::u16string_view value);
    // As the user would: drops a drop-down list and takes it up again, telling the handler
    // (kCbnDropDown), or double-taps row `row` of a list box, choosing it first, or a button.
    // A disabled control and other kinds ignore it. False without the control, here or on the
    // page shown inside.
    bool DropList(u32 id);
    bool DoubleTap(u32 id, i32 row);
    // The controls in template order, as a dump shows them.
    std::vector<DialogControlReport> Report();

    // A property sheet's page shown inside this dialog, which presses and sets reach for the
    // controls this dialog lacks; null for none.
    void ShowInside(Dialog* page) { inside_ = page; }
    // The page shown inside, else this dialog.
    Dialog& Shown() { return inside_ != nullptr ? inside_->Shown() : *this; }
    // A command, as a tap on a button, Enter or Escape gives it: to the handler first; a click
    // on OK or Cancel that it leaves ends the dialog.
    void Command(u32 id, u32 notification = 0);
    // A tap on control `id` as the script gives it; false when there is no such control. A
    // disabled control and one that is no button take it and do nothing; a control the handler
    // made gets a tap of the stylus at its middle, with the input to come.
    bool Press(u32 id);

private:
    friend i32 DialogBox(const DialogTemplate& dialog, HWND owner, DialogHandler handler,
                         DialogHooks hooks);
    void MakeControls(Display& display, i32 left, i32 top);
    // Makes `window` an edit that types, tells each change of its text and raises the input
    // panel while it has the keys; the dialog's handler hears each key before it.
    void MakeEdit(Window& window, const DialogControl& control);
    bool IsEdit(const Window* window) const;
    // Tab: the keys to the edit after the one that has them (to the first from elsewhere), all
    // its text selected; none after the last.
    void FocusNextEdit();
    // Traces where each control that takes taps lies now: as the dialog starts, and after its
    // size hook may have moved them.
    void TracePlaces() const;
    void HandleFrame(const Message& message);
    // A tap on control `index`: a box toggles, a radio checks, a drop-down list drops.
    void Tapped(std::size_t index);
    // Drops the list of drop-down list `index` (telling it first where its style asks) and
    // selects and tells the item chosen in it.
    void DropDown(std::size_t index);
    // A choice made in drop-down list `index`, told as its style asks.
    void ComboChosen(std::size_t index);
    // Row `row` of list box `index` selected by the user, telling the handler of a change.
    void ListRowChosen(std::size_t index, i32 row);
    // Where a sorted list's new item `text` goes; the end of an unsorted one.
    std::size_t InsertionIndex(std::size_t index, std::u16string_view text) const;
    // Scrolls list box `index` so that `row` shows.
    void ScrollIntoView(std::size_t index, i32 row);
    // The index of control `id` in the template; none without it.
    std::optional<std::size_t> IndexOf(u32 id) const;
    void CheckRadio(std::size_t index);

    DialogTemplate template_;
    DialogHandler handler_;
    DialogHooks hooks_;
    // Beneath the windows, which go first.
    std::vector<std::unique_ptr<EditBox>> edits_;
    std::unique_ptr<Window> window_;
    std::vector<std::unique_ptr<Window>> controls_;
    // What each control holds beyond its text, in template order.
    std::vector<std::unique_ptr<DialogControlValues>> values_;
    Dialog* inside_ = nullptr;
    // The key going down that an edit of this dialog last asked the handler about.
    std::optional<u32> askedKey_;
    bool ended_ = false;
    i32 result_ = 0;
};

// Shows a dialog made from `dialog`, centred on the screen of `owner`'s display (the display
// there is without an owner), and runs a modal loop until the dialog ends; returns its result.
// A loop that can get no more input (no user, the end of a script) cancels the dialog with its
// Escape command. -1 when there is no display.
i32 DialogBox(const DialogTemplate& dialog, HWND owner, DialogHandler handler,
              DialogHooks hooks = {});

// The innermost running dialog; null when none runs. User-interface thread only.
Dialog* InnermostDialog();

// Taps control `id` of the innermost running dialog; false when none runs or it has no such
// control. User-interface thread only.
bool PressDialogControl(u32 id);

// What a dialog's observer hears: its opening with its caption, then each text control's id and
// text, and its end with the result. For the program's trace and tests.
struct DialogReport {
    enum class Kind { kOpen, kText, kEnd };
    Kind kind = Kind::kOpen;
    u32 dialogId = 0;
    u32 controlId = 0;
    std::u16string_view text;
    i32 result = 0;
};
using DialogObserver = std::function<void(const DialogReport& report)>;
// nullptr stops the reports. User-interface thread only.
void SetDialogObserver(DialogObserver observer);

}  // namespace mv::platform
