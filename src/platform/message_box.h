#pragma once

#include <functional>
#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// Icons and buttons of a message box, as the callers pass them.
inline constexpr u32 kMessageBoxOk = 0x00;
inline constexpr u32 kMessageBoxOkCancel = 0x01;
inline constexpr u32 kMessageBoxYesNoCancel = 0x03;
inline constexpr u32 kMessageBoxYesNo = 0x04;
inline constexpr u32 kMessageBoxIconStop = 0x10;
inline constexpr u32 kMessageBoxIconQuestion = 0x20;
inline constexpr u32 kMessageBoxIconExclamation = 0x30;
inline constexpr u32 kMessageBoxIconInformation = 0x40;

// Answers of a message box.
inline constexpr i32 kMessageBoxAnswerOk = 1;
inline constexpr i32 kMessageBoxAnswerCancel = 2;
inline constexpr i32 kMessageBoxAnswerYes = 6;
inline constexpr i32 kMessageBoxAnswerNo = 7;

// Tells the user `text` under `caption` and waits for the answer. Until the dialogs have a
// window to show it in, the message goes to the debugger output and is answered OK.
i32 MessageBoxW(std::u16string_view text, std::u16string_view caption, u32 flags);

// Sends every message box to `hook` instead, which gives the answer; nullptr restores the
// default. For tests.
using MessageBoxHook =
    std::function<i32(std::u16string_view text, std::u16string_view caption, u32 flags)>;
void SetMessageBoxHook(MessageBoxHook hook);

}  // namespace mv::platform
