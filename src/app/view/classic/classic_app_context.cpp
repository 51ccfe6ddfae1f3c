#include "app/view/classic/classic_app_context.h"

#include <string>
#include <utility>

#include "app/settings/program_settings.h"
#include "app/settings/single_settings.h"
#include "app/shell/classic/route_result_trace.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_context_settings.h"
#include "classic/route/route_lock.h"
#include "core/route/router.h"

namespace mv::classic {

AppContext::AppContext(platform::PowerNotifications& power, std::unique_ptr<PromptSound> sound,
                       Hooks hooks)
    : jGPSContext(power), hooks_(std::move(hooks)), prompts_(std::move(sound)) {
    if (const platform::SettingsStore* store = ProgramSettings())
        ReadClassicContextSettings(*store, *this);
    StartPowerThread();
}

AppContext::~AppContext() {
    // The receiver first: its threads reach this class's overrides.
    GpsOff();
    StopPowerThread();
}

i32 AppContext::OpenDocument(std::u16string_view path) {
    const i32 result = jGPSContext::OpenDocument(path);
    Trace("open " + TraceQuoted(path) + ' ' + std::to_string(result));
    return result;
}

void AppContext::Paint(HDC dc, const platform::Rect& rect) {
    jGPSContext::Paint(dc, rect);
    CopyOverlayToWindow(dc, rect);
}

void AppContext::RequestRedraw(i32 argument) {
    redrawRequest = static_cast<u8>(argument);
    if (argument == 1 && hooks_.invalidateViews) hooks_.invalidateViews();
}

void AppContext::OnPowerResume() {
    if (hooks_.postResume) hooks_.postResume();
}

void AppContext::ResumeGuidance() {
    jCtxChart* chart = LoadRoutingChart();
    jRouter* router = chart != nullptr ? GetChartRouter(*chart) : nullptr;
    if (router == nullptr) return;
    const platform::LockGuard lock(RouteLock());
    router->ResetGuidance();
}

void AppContext::OnRoutingChartLoaded() {
    if (hooks_.applyRoadEdits) hooks_.applyRoadEdits();
}

void AppContext::DrawRoadLayer(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    DrawRoadEditLayer(dc, left, top, right, bottom, roadEditBits);
    DrawClassicTouchButtons(dc, platform::Rect{left, top, right, bottom}, TouchButtonsNow());
}

TouchButtonState AppContext::TouchButtonsNow() const {
    return TouchButtonState{.bits = touchButtons,
                            .pixelsPerMillimetre = Projection().UnitsPerMm(),
                            .comPort = comPort != 0,
                            .gpsOff = GetGpsState() == 0,
                            .fullScreen = hooks_.isFullScreen && hooks_.isFullScreen()};
}

i32 AppContext::OpenComPort() {
    const i32 result = jGPSContext::OpenComPort();
    if (result != 0 && hooks_.comPortChanged) hooks_.comPortChanged(true);
    return result;
}

i32 AppContext::CloseComPort() {
    const i32 result = jGPSContext::CloseComPort();
    if (hooks_.comPortChanged) hooks_.comPortChanged(false);
    return result;
}

i32 AppContext::SetRouteFinish(f64 latitude, f64 longitude) {
    const i32 result = jGPSContext::SetRouteFinish(latitude, longitude);
    if (platform::SettingsStore* store = ProgramSettings())
        WriteRouteFinish(*store, latitude, longitude);
    return result;
}

void AppContext::OnRouteCalculated(i32 /*candidate*/, bool made) {
    jCtxChart* chart = GetLoadedRoutingChart();
    TraceGuidanceRoute(made && chart != nullptr ? GetChartRouter(*chart) : nullptr);
}

void AppContext::PlayVoicePrompt(std::string_view name, bool wait) {
    prompts_.Play(name, wait, UiCodePage());
}

bool AppContext::LoadDocumentCells() {
    return AttachAllCells();
}

}  // namespace mv::classic
