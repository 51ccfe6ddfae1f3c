#include "app/zone_hold.h"

#include <cmath>

#include "app/app_context.h"

namespace mv {
namespace {

// The preview factor of n ticks: the view zoomed in or out n steps of a ninth.
f64 HoldFactor(u32 id, u32 n) {
    return std::pow(id == ZoneHold::kZoomIn ? 10.0 / 9.0 : 0.9, static_cast<f64>(n));
}

}  // namespace

void ZoneHold::Press(HWND window, u32 id) {
    window->SetTimer(id, kFirstTickMs);
    timer_ = id;
    count_ = 0;
    moved_ = false;
}

bool ZoneHold::Tick(HWND window, AppContext& context, u32 id) {
    if (id != timer_) return false;
    if (count_++ == 0) {
        window->KillTimer(id);
        if (moved_) {
            timer_ = 0;
            count_ = 0;
            return true;
        }
        window->SetTimer(id, kTickMs);
    }
    const std::unique_ptr<platform::DeviceContext> dc = window->GetDC();
    if (!context.PreviewZoom(dc.get(), HoldFactor(id, count_))) --count_;
    return true;
}

bool ZoneHold::Release(HWND window, AppContext& context) {
    if (timer_ == 0) return false;
    const u32 id = timer_;
    window->KillTimer(id);
    timer_ = 0;
    bool changed;
    if (count_ == 0) {
        changed = id == kZoomIn ? context.ZoomIn() : context.ZoomOut();
    } else {
        // The previewed zoom: the scale shrinks as the view zooms in.
        changed = context.SetScale(context.GetScale() / HoldFactor(id, count_));
    }
    count_ = 0;
    moved_ = false;
    context.RequestRedraw(1);
    return changed;
}

}  // namespace mv
