#include "platform/message_box.h"

#include <string>

#include "platform/debug_output.h"
#include "platform/lock_guard.h"
#include "platform/mutex.h"
#include "platform/text.h"

namespace mv::platform {
namespace {

Mutex messageBoxHookMutex;
MessageBoxHook messageBoxHook GUARDED_BY(messageBoxHookMutex);

}  // namespace

i32 MessageBoxW(std::u16string_view text, std::u16string_view caption, u32 flags) {
    {
        const LockGuard lock(messageBoxHookMutex);
        if (messageBoxHook) return messageBoxHook(text, caption, flags);
    }
    DebugOutput("message box: " + Utf16ToUtf8(caption) + ": " + Utf16ToUtf8(text) + "\n");
    return kMessageBoxAnswerOk;
}

void SetMessageBoxHook(MessageBoxHook hook) {
    const LockGuard lock(messageBoxHookMutex);
    messageBoxHook = std::move(hook);
}

}  // namespace mv::platform
