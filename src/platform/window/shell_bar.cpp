#include "platform/window/shell_bar.h"

#include <algorithm>

#include "platform/draw/gdi_draw.h"
#include "platform/fonts/gdi_text.h"

namespace mv::platform {
namespace {

constexpr i32 kLargestSmallScreenSide = 400;
constexpr ColourRef kTaskBarColour = RgbColour(16, 32, 64);
constexpr ColourRef kTaskBarTextColour = RgbColour(255, 255, 255);

void PaintTaskBar(Window& bar) {
    const std::unique_ptr<DeviceContext> dc = bar.GetDC();
    const Rect rect = bar.ClientRect();
    FillRect(dc.get(), rect, kTaskBarColour);
    const i32 height = rect.bottom - rect.top;
    dc->SelectFont(CreateFont(u"Tahoma", -height / 2, kBoldWeight));
    dc->SetTextColour(kTaskBarTextColour);
    dc->SetBackgroundMode(BackgroundMode::kTransparent);
    dc->SetTextAlign(TextAlign{TextAlignX::kLeft, TextAlignY::kTop});
    TextMetrics metrics;
    if (!GetTextMetrics(dc.get(), &metrics)) return;
    const i32 margin = height / 4;
    const Rect textRect{margin, 0, rect.right - margin, height};
    ExtTextOut(dc.get(), margin, (height - metrics.height) / 2, TextOutOptions{.clipped = true},
               &textRect, bar.GetDisplay().ActiveWindow().Text());
}

}  // namespace

i32 ShellBarHeight(Size screen) {
    return std::max(screen.cx, screen.cy) <= kLargestSmallScreenSide ? 26 : 52;
}

std::unique_ptr<Window> MakeTaskBar(Display& display) {
    const Screen& screen = display.GetScreen();
    const i32 height = ShellBarHeight(Size{screen.Width(), screen.Height()});
    auto bar = std::make_unique<Window>(display, nullptr, Rect{0, 0, screen.Width(), height});
    bar->SetHandler([](Window& window, const Message& m) {
        if (m.kind == MessageKind::kPaint) PaintTaskBar(window);
    });
    return bar;
}

bool SHFullScreen(HWND window, u32 flags) {
    if (window == nullptr) return false;
    Window& bar = window->GetDisplay().TaskBar();
    if ((flags & kShfsHideTaskbar) != 0) bar.Show(false);
    if ((flags & kShfsShowTaskbar) != 0) bar.Show(true);
    return true;
}

Rect WorkArea(Display& display) {
    Screen& screen = display.GetScreen();
    Window& bar = display.TaskBar();
    const i32 top = bar.IsVisible() ? bar.Placement().bottom : 0;
    return Rect{0, top, screen.Width(), screen.Height()};
}

}  // namespace mv::platform
