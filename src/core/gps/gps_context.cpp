#include "core/gps/gps_context.h"

#include <algorithm>

#include "core/draw/context/scoped_context_lock.h"
#include "core/map/context/scoped_presentation_lock.h"

namespace mv {

jGPSContext::jGPSContext(platform::PowerNotifications& power) : jWinContext(power) {}

jGPSContext::~jGPSContext() {
    ShutDownReceiver();
}

u32 jGPSContext::GetGpsState() {
    return (IsComPortOpen() ? 1u : 0u) | (navigation.receiverRunning ? 2u : 0u);
}

void jGPSContext::SetComPort(i32 port, i32 baud) {
    if (IsComPortOpen()) return;
    comPort = port < 0 ? 0 : port;
    baudIndex = static_cast<i8>(baud);
}

void jGPSContext::OnNewRoute() {
    if (warnNewRoute == 0) return;
    const u32 now = GetTickCount();
    // Before the first announcement there is no last one to be too close to.
    const bool due = !lastNewRouteTick || static_cast<i32>(now - *lastNewRouteTick) > 5000;
    if (!due || GetGpsState() == 0) return;
    PlayVoicePrompt("NewRoute", false);
    lastNewRouteTick = now;
}

i32 jGPSContext::OpenDocument(std::u16string_view path) {
    const ScopedLock transits(TransitsLock());
    if (!transits.held()) return 7;
    const i32 result = jWinContext::OpenDocument(path);
    if (result == 0) TrimEdgeTransits(true);
    return result;
}

bool jGPSContext::IsGuidanceStreet(std::u16string_view name) {
    {
        const ScopedLock view(ViewLock());
        if (!view.held() || navigation.prompt.maneuverDistance == 0) return false;
    }
    if (GetFixState() != 0) return false;
    // The position processing writes the street texts under the routing chart's presentation
    // lock; without the chart nothing writes them.
    const ScopedPresentationLock lock(GetLoadedRoutingChart());
    if (!lock.held()) return false;
    for (const auto* street : {&currentStreet, &nextStreet}) {
        const auto end = std::find(street->begin(), street->end(), u'\0');
        const std::u16string_view text(street->data(),
                                       static_cast<std::size_t>(end - street->begin()));
        if (!text.empty() && text == name) return true;
    }
    return false;
}

}  // namespace mv
