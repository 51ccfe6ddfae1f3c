#include "platform/message_box.h"

#include <mutex>
#include <string>

#include "platform/debug_output.h"
#include "platform/text.h"

namespace mv::platform {
namespace {

std::mutex hookMutex;
MessageBoxHook messageBoxHook;

}  // namespace

i32 MessageBoxW(std::u16string_view text, std::u16string_view caption, u32 flags) {
    {
        std::lock_guard lock(hookMutex);
        if (messageBoxHook) return messageBoxHook(text, caption, flags);
    }
    DebugOutput("message box: " + Utf16ToUtf8(caption) + ": " + Utf16ToUtf8(text) + "\n");
    return kMessageBoxAnswerOk;
}

void SetMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard lock(hookMutex);
    messageBoxHook = std::move(hook);
}

}  // namespace mv::platform
