#include "platform/message_box.h"

#include <mutex>
#include <string>

#include "platform/debug_output.h"
#include "platform/text.h"

namespace mv::platform {
namespace {

std::mutex messageBoxHookMutex;
MessageBoxHook messageBoxHook;

}  // namespace

i32 MessageBoxW(std::u16string_view text, std::u16string_view caption, u32 flags) {
    {
        std::lock_guard lock(messageBoxHookMutex);
        if (messageBoxHook) return messageBoxHook(text, caption, flags);
    }
    DebugOutput("message box: " + Utf16ToUtf8(caption) + ": " + Utf16ToUtf8(text) + "\n");
    return kMessageBoxAnswerOk;
}

void SetMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard lock(messageBoxHookMutex);
    messageBoxHook = std::move(hook);
}

}  // namespace mv::platform
