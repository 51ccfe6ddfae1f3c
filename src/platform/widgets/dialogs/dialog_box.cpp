#include "platform/widgets/dialogs/dialog_box.h"

#include <algorithm>
#include <utility>

#include "platform/device/device_trace.h"
#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_text.h"
#include "platform/input/input_panel.h"
#include "platform/widgets/controls/dialog_choice_controls.h"
#include "platform/widgets/controls/dialog_controls.h"
#include "platform/widgets/controls/dialog_metrics.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/lists/list_box_control.h"

namespace mv::platform {
namespace {

// The dialogs running, innermost last, and who hears of them; the user-interface thread alone
// touches them.
std::vector<Dialog*> runningDialogs;
DialogObserver dialogObserver;

void Report(const DialogTemplate& dialog, const DialogReport& report) {
    if (dialog.observed && dialogObserver) dialogObserver(report);
}

Rect ScaledRect(const Rect& rect, i32 left, i32 top) {
    return Rect{left + DialogScaled(rect.left), top + DialogScaled(rect.top),
                left + DialogScaled(rect.right), top + DialogScaled(rect.bottom)};
}

// The dialog's window centred on the screen, its client area scaled.
Rect CentredFrame(const Screen& screen, Size client) {
    const i32 width = DialogScaled(client.cx) + 2 * DialogBorder();
    const i32 height = DialogScaled(client.cy) + DialogCaptionHeight() + 2 * DialogBorder();
    const i32 left = std::max(0, (screen.Width() - width) / 2);
    const i32 top = std::max(0, (screen.Height() - height) / 2);
    return Rect{left, top, left + width, top + height};
}

bool TakesTaps(DialogControl::Kind kind) {
    using enum DialogControl::Kind;
    return kind != kText && kind != kIcon && kind != kGroup && kind != kProgress;
}

// Where a control that takes taps lies on the screen, so that a test taps it where a user sees it.
void TracePlace(u32 dialogId, const DialogControl& control, const Window& made) {
    if (!TakesTaps(control.kind)) return;
    const Rect place = made.ScreenRect();
    DeviceTrace("place " + std::to_string(dialogId) + ' ' + std::to_string(control.id) + ' ' +
                std::to_string(place.left) + ' ' + std::to_string(place.top) + ' ' +
                std::to_string(place.right) + ' ' + std::to_string(place.bottom));
}

bool IsChoiceControl(DialogControl::Kind kind) {
    using enum DialogControl::Kind;
    return kind != kText && kind != kIcon && kind != kButton && kind != kProgress;
}

// A tap on a control other than an edit takes the keys from the control that has them, as a
// button does on the device: an edit loses them (and puts the input panel down), and the
// dialog's Enter and Escape act again.
void TakeFocusFromEditsOnTap(Window& control) {
    control.SetHandler([handler = control.GetHandler()](Window& window, const Message& m) {
        Display& display = window.GetDisplay();
        if (m.kind == MessageKind::kStylusDown && display.Focus() != nullptr &&
            display.Focus()->Parent() != nullptr && display.Focus() != &window)
            display.SetFocus(nullptr);
        if (handler) handler(window, m);
    });
}

// `erase` paints the face, answering false when it leaves it to the frame.
void PaintFrame(Window& frame, const std::function<bool(HDC dc)>& erase) {
    const std::unique_ptr<DeviceContext> dc = frame.GetDC();
    const Rect rect = frame.ClientRect();
    const i32 border = DialogBorder();
    FillRect(dc.get(), rect, kDialogText);
    if (!erase(dc.get())) {
        FillRect(dc.get(), Rect{border, border, rect.right - border, rect.bottom - border},
                 kDialogFace);
    }
    const Rect caption{border, border, rect.right - border, border + DialogCaptionHeight()};
    FillRect(dc.get(), caption, kDialogCaption);
    dc->SelectFont(DialogCaptionFont());
    dc->SetTextColour(kDialogFace);
    dc->SetBackgroundMode(BackgroundMode::kTransparent);
    TextMetrics metrics;
    if (!GetTextMetrics(dc.get(), &metrics)) return;
    const i32 margin = DialogScaled(4);
    ExtTextOut(dc.get(), caption.left + margin,
               caption.top + (caption.bottom - caption.top - metrics.height) / 2,
               TextOutOptions{.clipped = true}, &caption, frame.Text());
}

}  // namespace

Dialog::Dialog(Display& display, const DialogTemplate& dialog, DialogHandler handler,
               DialogHooks hooks)
    : template_(dialog), handler_(std::move(handler)), hooks_(std::move(hooks)) {
    const Rect frame = CentredFrame(display.GetScreen(), dialog.size);
    window_ = std::make_unique<Window>(display, nullptr, frame);
    window_->SetText(dialog.caption);
    window_->SetHandler([this](Window&, const Message& m) { HandleFrame(m); });
    MakeControls(display, DialogBorder(), DialogBorder() + DialogCaptionHeight());
}

Dialog::Dialog(Window& parent, Point origin, const DialogTemplate& dialog, DialogHandler handler)
    : template_(dialog), handler_(std::move(handler)) {
    window_ =
        std::make_unique<Window>(parent.GetDisplay(), &parent,
                                 Rect{origin.x, origin.y, origin.x + DialogScaled(dialog.size.cx),
                                      origin.y + DialogScaled(dialog.size.cy)});
    window_->SetHandler([](Window& page, const Message& m) {
        if (m.kind != MessageKind::kPaint) return;
        const std::unique_ptr<DeviceContext> dc = page.GetDC();
        FillRect(dc.get(), page.ClientRect(), kDialogFace);
    });
    MakeControls(parent.GetDisplay(), 0, 0);
    TracePlaces();
}

void Dialog::TracePlaces() const {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        TracePlace(template_.id, template_.controls[i], *controls_[i]);
}

void Dialog::MakeControls(Display& display, i32 left, i32 top) {
    for (const DialogControl& control : template_.controls) {
        auto made =
            std::make_unique<Window>(display, window_.get(), ScaledRect(control.rect, left, top));
        made->SetControlId(control.id);
        made->SetText(control.text);
        auto& values = values_.emplace_back(std::make_unique<DialogControlValues>());
        const std::size_t index = controls_.size();
        if (control.kind == DialogControl::Kind::kList) {
            made->SetHandler(ListBoxHandler(
                *values,
                ListBoxEvents{.chosen = [this, index](i32 row) { ListRowChosen(index, row); },
                              .doubleTapped = [this, id = control.id] { Command(id, kLbnDblClk); },
                              .otherKey = [this](const Message& m) { HandleFrame(m); }}));
        } else if (control.kind == DialogControl::Kind::kEdit) {
            MakeEdit(*made, control);
        } else if (IsChoiceControl(control.kind)) {
            made->SetHandler(
                ChoiceControlHandler(control, *values, [this, index] { Tapped(index); }));
        } else {
            made->SetHandler(DialogControlHandler(
                control, [this, id = control.id] { Command(id); },
                [this](HDC dc, u32 id, ColourRef& brush) {
                    return hooks_.controlColour && hooks_.controlColour(*this, dc, id, brush);
                }));
        }
        if (TakesTaps(control.kind) && control.kind != DialogControl::Kind::kEdit)
            TakeFocusFromEditsOnTap(*made);
        made->Show(true);
        controls_.push_back(std::move(made));
    }
}

void Dialog::MakeEdit(Window& window, const DialogControl& control) {
    EditBox& edit = *edits_.emplace_back(std::make_unique<EditBox>());
    edit.Subclass(
        window, false,
        EditEvents{.focusGained = [&window](Window*) { SHSipPreference(&window, SipState::kUp); },
                   .focusLost =
                       [this, &window](Window* other) {
                           if (!IsEdit(other)) SHSipPreference(&window, SipState::kDown);
                       },
                   .key =
                       [this](const Message& m) {
                           if (m.kind != MessageKind::kKeyDown || !handler_ || ended_) return false;
                           askedKey_ = m.key;
                           return handler_(*this, DialogEvent{.kind = DialogEvent::Kind::kKeyDown,
                                                              .key = m.key});
                       },
                   .changed = [this, id = control.id] { Command(id, kEnChange); }});
    edit.SetPassword((control.style & kStylePassword) != 0);
}

bool Dialog::IsEdit(const Window* window) const {
    return window != nullptr && std::any_of(edits_.begin(), edits_.end(), [window](const auto& e) {
               return e->GetWindow() == window;
           });
}

void Dialog::FocusNextEdit() {
    Display& display = window_->GetDisplay();
    auto next = std::find_if(edits_.begin(), edits_.end(), [&display](const auto& e) {
        return e->GetWindow() == display.Focus();
    });
    next = next == edits_.end() ? edits_.begin() : next + 1;
    while (next != edits_.end() && !(*next)->GetWindow()->IsEnabled())
        ++next;
    if (next == edits_.end()) {
        display.SetFocus(nullptr);
        return;
    }
    display.SetFocus((*next)->GetWindow());
    (*next)->SetSel(0, -1);
}

void Dialog::EndDialog(i32 result) {
    ended_ = true;
    result_ = result;
}

Window* Dialog::GetDlgItem(u32 id) {
    for (const std::unique_ptr<Window>& control : controls_) {
        if (control->ControlId() == id) return control.get();
    }
    // A control its handler made while it runs, such as an edit laid over a button.
    for (Window* child : window_->Children()) {
        if (child->ControlId() == id) return child;
    }
    return nullptr;
}

bool Dialog::SetDlgItemText(u32 id, std::u16string_view text) {
    Window* control = GetDlgItem(id);
    if (control != nullptr) control->SetText(text);
    return control != nullptr;
}

std::u16string Dialog::GetDlgItemText(u32 id) {
    const Window* control = GetDlgItem(id);
    return control != nullptr ? control->Text() : std::u16string();
}

bool Dialog::EnableDlgItem(u32 id, bool enabled) {
    Window* control = GetDlgItem(id);
    if (control != nullptr) control->Enable(enabled);
    return control != nullptr;
}

void Dialog::Command(u32 id, u32 notification) {
    if (ended_) return;
    const bool taken = handler_ && handler_(*this, DialogEvent{.kind = DialogEvent::Kind::kCommand,
                                                               .command = id,
                                                               .notification = notification});
    if (!taken && !ended_ && notification == kBnClicked && (id == kIdOk || id == kIdCancel))
        EndDialog(static_cast<i32>(id));
}

bool Dialog::Press(u32 id) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) {
        Window* made = GetDlgItem(id);
        if (made == nullptr) return inside_ != nullptr && inside_->Press(id);
        // Its kind is its handler's own: it gets the tap a user gives it.
        const Rect at = made->ScreenRect();
        const i32 x = (at.left + at.right) / 2;
        const i32 y = (at.top + at.bottom) / 2;
        for (const MessageKind kind : {MessageKind::kStylusDown, MessageKind::kStylusUp})
            made->GetDisplay().InjectInput(Message{.kind = kind, .x = x, .y = y});
        return true;
    }
    const DialogControl::Kind kind = template_.controls[*index].kind;
    const bool pressable =
        kind == DialogControl::Kind::kButton || kind == DialogControl::Kind::kTab;
    if (pressable && controls_[*index]->IsEnabled()) Command(id);
    return true;
}

void Dialog::HandleFrame(const Message& message) {
    switch (message.kind) {
        case MessageKind::kPaint:
            PaintFrame(*window_, [this](HDC dc) {
                return hooks_.eraseBackground && hooks_.eraseBackground(*this, dc);
            });
            return;
        case MessageKind::kTimer:
            if (hooks_.timer && !ended_) hooks_.timer(*this, message.id);
            return;
        case MessageKind::kSize:
            if (!hooks_.size) return;
            hooks_.size(*this);
            TracePlaces();
            return;
        case MessageKind::kKeyDown:
            // A key an edit of this dialog passes on was heard by the handler already.
            if (std::exchange(askedKey_, std::nullopt) != message.key && handler_ &&
                handler_(*this,
                         DialogEvent{.kind = DialogEvent::Kind::kKeyDown, .key = message.key}))
                return;
            if (message.key == key::kEnter) Command(template_.enterCommand);
            if (message.key == key::kEscape) Command(template_.escapeCommand);
            if (message.key == key::kTab) Shown().FocusNextEdit();
            return;
        case MessageKind::kClose:
            Command(template_.escapeCommand);
            return;
        default:
            return;
    }
}

i32 DialogBox(const DialogTemplate& dialog, HWND owner, DialogHandler handler, DialogHooks hooks) {
    Display* display = owner != nullptr ? &owner->GetDisplay() : LiveDisplay();
    if (display == nullptr) return -1;
    Dialog running(*display, dialog, std::move(handler), std::move(hooks));
    if (running.handler_) running.handler_(running, DialogEvent{DialogEvent::Kind::kInit, 0});
    running.TracePlaces();
    Report(dialog, DialogReport{.kind = DialogReport::Kind::kOpen,
                                .dialogId = dialog.id,
                                .controlId = 0,
                                .text = dialog.caption,
                                .result = 0});
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].kind != DialogControl::Kind::kText) continue;
        Report(dialog, DialogReport{.kind = DialogReport::Kind::kText,
                                    .dialogId = dialog.id,
                                    .controlId = dialog.controls[i].id,
                                    .text = running.controls_[i]->Text(),
                                    .result = 0});
    }
    runningDialogs.push_back(&running);
    Window& window = running.GetWindow();
    window.Show(true);
    const auto ended = [&running] {
        if (!running.Ended() && running.hooks_.workEnded && running.hooks_.workEnded())
            running.EndDialog(static_cast<i32>(kIdOk));
        return running.Ended();
    };
    if (!ended() && !display->RunModal(window, ended)) {
        running.Command(dialog.escapeCommand);
        if (!running.Ended()) running.EndDialog(static_cast<i32>(dialog.escapeCommand));
    }
    std::erase(runningDialogs, &running);
    window.Show(false);
    Report(dialog, DialogReport{.kind = DialogReport::Kind::kEnd,
                                .dialogId = dialog.id,
                                .controlId = 0,
                                .text = {},
                                .result = running.Result()});
    return running.Result();
}

Dialog* InnermostDialog() {
    return runningDialogs.empty() ? nullptr : runningDialogs.back();
}

bool PressDialogControl(u32 id) {
    return !runningDialogs.empty() && runningDialogs.back()->Press(id);
}

void SetDialogObserver(DialogObserver observer) {
    dialogObserver = std::move(observer);
}

}  // namespace mv::platform
