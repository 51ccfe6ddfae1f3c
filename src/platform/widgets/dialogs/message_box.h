#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// The buttons of a message box (the low four bits of its flags), as the callers pass them.
inline constexpr u32 kMessageBoxOk = 0x00;
inline constexpr u32 kMessageBoxOkCancel = 0x01;
inline constexpr u32 kMessageBoxYesNoCancel = 0x03;
inline constexpr u32 kMessageBoxYesNo = 0x04;
// Its icon (the next four bits).
inline constexpr u32 kMessageBoxIconHand = 0x10;
inline constexpr u32 kMessageBoxIconStop = 0x10;
inline constexpr u32 kMessageBoxIconQuestion = 0x20;
inline constexpr u32 kMessageBoxIconExclamation = 0x30;
inline constexpr u32 kMessageBoxIconAsterisk = 0x40;
inline constexpr u32 kMessageBoxIconInformation = 0x40;

// Its answers: the button that closed it.
inline constexpr i32 kMessageBoxAnswerOk = 1;
inline constexpr i32 kMessageBoxAnswerCancel = 2;
inline constexpr i32 kMessageBoxAnswerYes = 6;
inline constexpr i32 kMessageBoxAnswerNo = 7;

// Queued in place of an answer: the box that takes it is shown and waits in its modal loop for
// input (a script's next lines play there).
inline constexpr i32 kMessageBoxWaitForInput = -1;

// Tells the user `text` under `caption` and waits for the answer; its text goes to the debugger
// output. The box takes the oldest queued answer; without one, it is shown on the display (on
// the display's own thread) and answered by the user, or, where there is no user, answered by
// its first button at once. A box with buttons other than those above shows OK alone.
i32 MessageBoxW(std::u16string_view text, std::u16string_view caption, u32 flags);

// Queues the answer of a box yet to come (scripted input), or kMessageBoxWaitForInput; the boxes
// take them in order.
void QueueMessageBoxAnswer(i32 answer);
// Forgets the answers that no box took.
void ClearMessageBoxAnswers();

// Hears of every box once it is answered; nullptr stops that. For the program's trace and tests.
using MessageBoxObserver = std::function<void(std::u16string_view text, u32 flags, i32 answer)>;
void SetMessageBoxObserver(MessageBoxObserver observer);

// The words that name a box's icon ("none", "stop", "question", "exclamation", "information"),
// its buttons ("ok", "okcancel", "yesno", "yesnocancel") and an answer ("ok", "cancel", "yes",
// "no"; empty for another value).
std::string_view MessageBoxIconName(u32 flags);
std::string_view MessageBoxButtonsName(u32 flags);
std::string_view MessageBoxAnswerName(i32 answer);
// The answer a word names; none for another word.
std::optional<i32> MessageBoxAnswerOfName(std::string_view name);

}  // namespace mv::platform
