#include "platform/message_box.h"

#include <array>
#include <deque>
#include <string>
#include <utility>

#include "platform/debug_output.h"
#include "platform/lock_guard.h"
#include "platform/mutex.h"
#include "platform/text.h"

namespace mv::platform {
namespace {

constexpr u32 kButtonsMask = 0x0F;
constexpr u32 kIconMask = 0xF0;

struct AnswerName {
    i32 answer;
    std::string_view name;
};
constexpr std::array kAnswerNames = {
    AnswerName{kMessageBoxAnswerOk, "ok"},
    AnswerName{kMessageBoxAnswerCancel, "cancel"},
    AnswerName{kMessageBoxAnswerYes, "yes"},
    AnswerName{kMessageBoxAnswerNo, "no"},
};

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
    i32 answer = FirstButton(flags);
    MessageBoxObserver observer;
    {
        const LockGuard lock(messageBoxMutex);
        if (!queuedAnswers.empty()) {
            answer = queuedAnswers.front();
            queuedAnswers.pop_front();
        }
        observer = messageBoxObserver;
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
    switch (flags & kIconMask) {
        case kMessageBoxIconStop:
            return "stop";
        case kMessageBoxIconQuestion:
            return "question";
        case kMessageBoxIconExclamation:
            return "exclamation";
        case kMessageBoxIconInformation:
            return "information";
        default:
            return "none";
    }
}

std::string_view MessageBoxButtonsName(u32 flags) {
    switch (flags & kButtonsMask) {
        case kMessageBoxOkCancel:
            return "okcancel";
        case kMessageBoxYesNoCancel:
            return "yesnocancel";
        case kMessageBoxYesNo:
            return "yesno";
        default:
            return "ok";
    }
}

std::string_view MessageBoxAnswerName(i32 answer) {
    for (const AnswerName& known : kAnswerNames) {
        if (known.answer == answer) return known.name;
    }
    return {};
}

std::optional<i32> MessageBoxAnswerOfName(std::string_view name) {
    for (const AnswerName& known : kAnswerNames) {
        if (known.name == name) return known.answer;
    }
    return std::nullopt;
}

}  // namespace mv::platform
