#include "platform/widgets/dialogs/message_box.h"

#include <array>
#include <deque>
#include <string>
#include <utility>

#include "platform/device/debug_output.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box_dialog.h"
#include "platform/window/window.h"

namespace mv::platform {
namespace {

constexpr u32 kButtonsMask = 0x0F;
constexpr u32 kIconMask = 0xF0;

template <typename Value>
struct NamedValue {
    Value value;
    std::string_view name;
};
constexpr std::array<NamedValue<i32>, 4> kAnswerNames = {{
    {kMessageBoxAnswerOk, "ok"},
    {kMessageBoxAnswerCancel, "cancel"},
    {kMessageBoxAnswerYes, "yes"},
    {kMessageBoxAnswerNo, "no"},
}};
constexpr std::array<NamedValue<u32>, 4> kIconNames = {{
    {kMessageBoxIconStop, "stop"},
    {kMessageBoxIconQuestion, "question"},
    {kMessageBoxIconExclamation, "exclamation"},
    {kMessageBoxIconInformation, "information"},
}};
constexpr std::array<NamedValue<u32>, 3> kButtonsNames = {{
    {kMessageBoxOkCancel, "okcancel"},
    {kMessageBoxYesNoCancel, "yesnocancel"},
    {kMessageBoxYesNo, "yesno"},
}};

template <typename Value, std::size_t Size>
std::string_view NameOf(const std::array<NamedValue<Value>, Size>& names, Value value,
                        std::string_view otherwise) {
    for (const NamedValue<Value>& known : names) {
        if (known.value == value) return known.name;
    }
    return otherwise;
}

Mutex messageBoxMutex;
std::deque<i32> queuedAnswers GUARDED_BY(messageBoxMutex);
MessageBoxObserver messageBoxObserver GUARDED_BY(messageBoxMutex);

i32 FirstButton(u32 flags) {
    switch (flags & kButtonsMask) {
        case kMessageBoxYesNoCancel:
        case kMessageBoxYesNo:
            return kMessageBoxAnswerYes;
        default:
            return kMessageBoxAnswerOk;
    }
}

}  // namespace

i32 MessageBoxW(std::u16string_view text, std::u16string_view caption, u32 flags) {
    DebugOutput("message box: " + Utf16ToUtf8(caption) + ": " + Utf16ToUtf8(text) + "\n");
    std::optional<i32> queued;
    MessageBoxObserver observer;
    {
        const LockGuard lock(messageBoxMutex);
        if (!queuedAnswers.empty()) {
            queued = queuedAnswers.front();
            queuedAnswers.pop_front();
        }
        observer = messageBoxObserver;
    }
    i32 answer = FirstButton(flags);
    Display* display = LiveDisplay();
    const bool shown = display != nullptr && display->OnItsThread() &&
                       (queued ? *queued == kMessageBoxWaitForInput : display->HasUser());
    if (shown) {
        answer = ShowMessageBox(*display, text, caption, flags);
    } else if (queued && *queued != kMessageBoxWaitForInput) {
        answer = *queued;
    }
    // Told outside the lock, so that an observer may ask for another box.
    if (observer) observer(text, flags, answer);
    return answer;
}

void QueueMessageBoxAnswer(i32 answer) {
    const LockGuard lock(messageBoxMutex);
    queuedAnswers.push_back(answer);
}

void ClearMessageBoxAnswers() {
    const LockGuard lock(messageBoxMutex);
    queuedAnswers.clear();
}

void SetMessageBoxObserver(MessageBoxObserver observer) {
    const LockGuard lock(messageBoxMutex);
    messageBoxObserver = std::move(observer);
}

std::string_view MessageBoxIconName(u32 flags) {
    return NameOf(kIconNames, flags & kIconMask, "none");
}

std::string_view MessageBoxButtonsName(u32 flags) {
    return NameOf(kButtonsNames, flags & kButtonsMask, "ok");
}

std::string_view MessageBoxAnswerName(i32 answer) {
    return NameOf(kAnswerNames, answer, {});
}

std::optional<i32> MessageBoxAnswerOfName(std::string_view name) {
    for (const NamedValue<i32>& known : kAnswerNames) {
        if (known.name == name) return known.value;
    }
    return std::nullopt;
}

}  // namespace mv::platform
