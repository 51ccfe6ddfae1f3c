#include "app/shell/ui_code_page.h"

#include <atomic>

namespace mv {
namespace {

// Written before any worker exists, read by the sound thread and the receiver's threads.
std::atomic<i32> uiCodePage{0};

}  // namespace

i32 UiCodePage() {
    return uiCodePage.load(std::memory_order_relaxed);
}

void SetUiCodePage(i32 codePage) {
    uiCodePage.store(codePage, std::memory_order_relaxed);
}

std::u16string_view Localised(std::u16string_view english, std::u16string_view russian) {
    return UiCodePage() == kRussianCodePage ? russian : english;
}

}  // namespace mv
