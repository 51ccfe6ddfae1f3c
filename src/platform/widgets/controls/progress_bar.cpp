#include "platform/widgets/controls/progress_bar.h"

#include <algorithm>
#include <string>

#include "platform/device/device_trace.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/system_colours.h"
#include "platform/widgets/controls/dialog_metrics.h"

namespace mv::platform {
namespace {

constexpr ColourRef kProgressTrough = RgbColour(255, 255, 255);
constexpr ColourRef kProgressEdge = RgbColour(0, 0, 0);

}  // namespace

void PaintProgressBar(HDC dc, const Rect& rect, i32 low, i32 high, i32 position) {
    const i32 border = DialogBorder();
    FillRect(dc, rect, kProgressEdge);
    const Rect inside{rect.left + border, rect.top + border, rect.right - border,
                      rect.bottom - border};
    FillRect(dc, inside, kProgressTrough);
    if (high <= low || inside.right <= inside.left) return;
    const i64 span = static_cast<i64>(high) - low;
    const i64 done = std::clamp<i64>(static_cast<i64>(position) - low, 0, span);
    const i32 filled = static_cast<i32>((inside.right - inside.left) * done / span);
    FillRect(dc, Rect{inside.left, inside.top, inside.left + filled, inside.bottom},
             GetSysColor(kColourActiveCaption));
}

void ProgressBar::Subclass(Window& window) {
    window_ = &window;
    window.SetHandler([this](Window&, const Message& m) {
        if (m.kind == MessageKind::kPaint) Paint();
    });
    window.Invalidate();
}

void ProgressBar::SetRange(i32 low, i32 high) {
    low_ = std::min(low, high);
    high_ = std::max(low, high);
    SetPos(position_);
    if (window_ != nullptr) window_->Invalidate();
}

i32 ProgressBar::SetPos(i32 position) {
    const i32 before = position_;
    position_ = std::clamp(position, low_, high_);
    if (position_ == before) return before;
    if (window_ != nullptr) {
        DeviceTrace("progress " + std::to_string(window_->ControlId()) + ' ' +
                    std::to_string(position_));
        window_->Invalidate();
    }
    return before;
}

void ProgressBar::Paint() {
    const std::unique_ptr<DeviceContext> dc = window_->GetDC();
    PaintProgressBar(dc.get(), window_->ClientRect(), low_, high_, position_);
}

}  // namespace mv::platform
