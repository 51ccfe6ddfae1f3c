#include "app/view/zone_hold.h"

#include <cmath>

namespace mv {
namespace {

// The preview factor of n ticks: the view zoomed in or out by n steps of a ninth.
f64 PreviewFactor(u32 id, u32 n) {
    return std::pow(id == ZoneHold::kZoomIn ? 1.1111111111111112 : 0.9, static_cast<f64>(n));
}

// The scale the release gives after n ticks: it shrinks as the view zooms in.
f64 ReleaseFactor(u32 id, u32 n) {
    return std::pow(id == ZoneHold::kZoomIn ? 0.9 : 1.1111111111111112, static_cast<f64>(n));
}

}  // namespace

void ZoneHold::Press(ViewInputHost& host, u32 id) {
    host.SetTimer(id, kFirstTickMs);
    timer_ = id;
    count_ = 0;
}

void ZoneHold::Tick(ViewInputHost& host, u32 id, bool moved) {
    if (id != timer_) return;
    if (count_++ == 0) {
        host.KillTimer(id);
        if (moved) {
            timer_ = 0;
            count_ = 0;
            return;
        }
        host.SetTimer(id, kTickMs);
    }
    if (!host.PreviewZoom(PreviewFactor(id, count_))) --count_;
}

void ZoneHold::Stop(ViewInputHost& host) {
    if (timer_ == 0) return;
    host.KillTimer(timer_);
    timer_ = 0;
}

void ZoneHold::Apply(ViewInputHost& host, u32 id) {
    const bool in = id == kZoomIn;
    if (count_ == 0) {
        if (in) {
            host.ZoomIn();
        } else {
            host.ZoomOut();
        }
        host.RequestRedraw();
    } else if (host.SetScale(host.GetScale() * ReleaseFactor(id, count_))) {
        host.LeaveBusyText(in ? kIdsZoomingIn : kIdsZoomingOut);
    }
    count_ = 0;
    host.RequestRedraw();
}

}  // namespace mv
