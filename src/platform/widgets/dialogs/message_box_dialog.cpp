#include "platform/widgets/dialogs/message_box_dialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/fonts/gdi_text.h"
#include "platform/widgets/controls/dialog_metrics.h"
#include "platform/widgets/controls/text_wrap.h"
#include "platform/widgets/dialogs/dialog_box.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv::platform {
namespace {

// The box's measures at 96 dots per inch.
constexpr i32 kBoxMargin = 8;
constexpr i32 kScreenMargin = 8;
constexpr i32 kIconSide = 32;
constexpr i32 kButtonWidth = 56;
constexpr i32 kButtonHeight = 22;
constexpr i32 kButtonGap = 6;

struct BoxButton {
    u32 id;
    std::u16string_view text;
};

std::vector<BoxButton> ButtonsOf(u32 flags) {
    constexpr BoxButton kOk{kIdOk, u"OK"}, kCancel{kIdCancel, u"Cancel"}, kYes{kIdYes, u"Yes"},
        kNo{kIdNo, u"No"};
    switch (flags & 0x0F) {
        case kMessageBoxOkCancel:
            return {kOk, kCancel};
        case kMessageBoxYesNo:
            return {kYes, kNo};
        case kMessageBoxYesNoCancel:
            return {kYes, kNo, kCancel};
        default:
            return {kOk};
    }
}

u32 EscapeOf(const std::vector<BoxButton>& buttons) {
    for (const u32 id : {kIdCancel, kIdNo}) {
        if (std::any_of(buttons.begin(), buttons.end(),
                        [id](const BoxButton& b) { return b.id == id; }))
            return id;
    }
    return kIdOk;
}

std::optional<DialogIcon> IconOf(u32 flags) {
    switch (flags & 0xF0) {
        case kMessageBoxIconStop:
            return DialogIcon::kStop;
        case kMessageBoxIconQuestion:
            return DialogIcon::kQuestion;
        case kMessageBoxIconExclamation:
            return DialogIcon::kExclamation;
        case kMessageBoxIconInformation:
            return DialogIcon::kInformation;
        default:
            return std::nullopt;
    }
}

// How tall the text stands wrapped into `width` (both at 96 dots per inch).
i32 TextHeight(std::u16string_view text, i32 width) {
    DeviceContext dc;
    dc.SelectFont(DialogFont());
    TextMetrics metrics;
    if (!GetTextMetrics(&dc, &metrics)) return 0;
    const std::size_t lines = WrapText(&dc, text, DialogScaled(width)).size();
    return DialogUnscaled(static_cast<i32>(lines) * metrics.height);
}

}  // namespace

DialogTemplate MessageBoxTemplate(Size screen, std::u16string_view text,
                                  std::u16string_view caption, u32 flags) {
    const std::vector<BoxButton> buttons = ButtonsOf(flags);
    const std::optional<DialogIcon> icon = IconOf(flags);
    DialogTemplate box;
    box.caption = std::u16string(caption);
    box.enterCommand = buttons.front().id;
    box.escapeCommand = EscapeOf(buttons);
    box.observed = false;
    const i32 buttonsWidth =
        static_cast<i32>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    const i32 width =
        std::max(DialogUnscaled(screen.cx) - 2 * kScreenMargin - 2, buttonsWidth + 2 * kBoxMargin);
    const i32 textLeft = icon ? 2 * kBoxMargin + kIconSide : kBoxMargin;
    const i32 textWidth = width - textLeft - kBoxMargin;
    const i32 textHeight = TextHeight(text, textWidth);
    if (icon) {
        box.controls.push_back(DialogControl{
            .kind = DialogControl::Kind::kIcon,
            .id = kIdStatic,
            .rect = {kBoxMargin, kBoxMargin, kBoxMargin + kIconSide, kBoxMargin + kIconSide},
            .text = {},
            .icon = *icon});
    }
    box.controls.push_back(
        DialogControl{.kind = DialogControl::Kind::kText,
                      .id = kIdStatic,
                      .rect = {textLeft, kBoxMargin, textLeft + textWidth, kBoxMargin + textHeight},
                      .text = std::u16string(text),
                      .icon = DialogIcon::kApplication});
    const i32 buttonsTop = kBoxMargin + std::max(textHeight, icon ? kIconSide : 0) + kBoxMargin;
    i32 left = (width - buttonsWidth) / 2;
    for (const BoxButton& button : buttons) {
        box.controls.push_back(DialogControl{
            .kind = DialogControl::Kind::kButton,
            .id = button.id,
            .rect = {left, buttonsTop, left + kButtonWidth, buttonsTop + kButtonHeight},
            .text = std::u16string(button.text),
            .icon = DialogIcon::kApplication});
        left += kButtonWidth + kButtonGap;
    }
    box.size = Size{width, buttonsTop + kButtonHeight + kBoxMargin};
    return box;
}

i32 ShowMessageBox(Display& display, std::u16string_view text, std::u16string_view caption,
                   u32 flags) {
    const Screen& screen = display.GetScreen();
    const DialogTemplate box =
        MessageBoxTemplate(Size{screen.Width(), screen.Height()}, text, caption, flags);
    return DialogBox(box, &display.MainWindow(), [](Dialog& dialog, const DialogEvent& event) {
        if (event.kind != DialogEvent::Kind::kCommand) return false;
        dialog.EndDialog(static_cast<i32>(event.command));
        return true;
    });
}

}  // namespace mv::platform
