#include "platform/draw/gdi_draw.h"
#include "platform/draw/memory_bitmap.h"
#include "ui/menus/advanced_menu.h"

namespace mv {

void AdvancedMenu::Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    platform::FillRect(dc, platform::Rect{left, top, right, bottom}, background_);
    DrawControls(dc);
}

void AdvancedMenu::DrawControls(platform::HDC dc) {
    if (dc == nullptr) return;
    const std::unique_ptr<platform::DeviceContext> memoryDc = platform::CreateCompatibleDC(dc);
    for (const std::unique_ptr<MenuControl>& control : controls_)
        control->Draw(dc, memoryDc.get(), control.get() == current_, 0, 0);
}

}  // namespace mv
