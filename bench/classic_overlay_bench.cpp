// The older edition's overlays of one frame at 480x640 and 192 dots per inch, the map already
// drawn: the copy of the map into the overlay buffer, the route's flags, the receiver's status
// bars, the turn panel (big, on its disc) with its distances and time, the vehicle with its
// arrow and raw fix, and every touch button, then the copy to the window. Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "classic/fonts/symbol_fonts.h"
#include "classic/gps/gps_context.h"
#include "classic/panels/touch_buttons.h"
#include "classic/window/view_state.h"
#include "core/map/geometry/angle_units.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/draw/screen_metrics.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"

namespace {

using mv::kRadiansPerDegree;

constexpr mv::i32 kWidth = 480;
constexpr mv::i32 kHeight = 640;
const mv::GeoPoint kVaduz{47.1410 * kRadiansPerDegree, 9.5215 * kRadiansPerDegree};

struct OverlayPower {
    mv::platform::PowerNotifications power;
};

// A GPS context whose receiver counts as running, with buttons drawn over its overlays.
class OverlayGpsContext final : private OverlayPower, public mv::classic::jGPSContext {
public:
    OverlayGpsContext() : jGPSContext(power) {}
    ~OverlayGpsContext() override { running = false; }
    void RequestRedraw(mv::i32 argument) override { redrawRequest = static_cast<mv::u8>(argument); }
    void PlayVoicePrompt(std::string_view, bool) override {}
    void DrawOverlays(mv::platform::HDC dc, mv::i32 left, mv::i32 top, mv::i32 right,
                      mv::i32 bottom) override {
        jGPSContext::DrawOverlays(dc, left, top, right, bottom);
        mv::classic::DrawClassicTouchButtons(OverlayDC(), {left, top, right, bottom}, buttons);
    }
    mv::classic::TouchButtonState buttons;
};

mv::GeoPoint At(const OverlayGpsContext& context, mv::i32 x, mv::i32 y) {
    mv::GeoPoint geo;
    context.ScreenToGeo(x, y, geo);
    return geo;
}

void BM_ClassicOverlays(benchmark::State& state) {
    setenv("MARAVEL_DPI", "192", 1);
    mv::classic::SymbolFonts fonts;
    fonts.CheckSymbolFonts(mv::platform::Utf8ToUtf16(mv::platform::ProgramFolder().string()));
    OverlayGpsContext context;
    std::optional<mv::platform::MemoryBitmap> window =
        mv::platform::CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    std::unique_ptr<mv::platform::DeviceContext> dc = mv::platform::CreateCompatibleDC(nullptr);
    if (!window || !dc) {
        state.SkipWithError("no screen");
        return;
    }
    dc->SelectBitmap(window->Get());
    mv::classic::PlaceView(context, {kWidth, kHeight, kVaduz, 5000.0, 0.0});
    context.buttons = {252, mv::platform::ScreenPixelsPerMillimetre(), true, false, false};
    context.panelStyle = 3;
    context.running = true;
    context.positionState = 1;
    context.quality = 5.0f;
    context.speed = 12.0;
    context.course = 30.0;
    context.follow = true;
    context.shownPosition = At(context, 240, 420);
    context.predictedPosition = At(context, 246, 410);
    {
        const mv::platform::LockGuard lock(context.PositionLock());
        context.position = At(context, 226, 432);
    }
    const mv::GeoPoint finish = At(context, 300, 120);
    context.SetRouteFinish(finish.latitude, finish.longitude);
    const mv::i16 sides[] = {-90, 45};
    const mv::platform::Rect rect{0, 0, kWidth, kHeight};
    context.redraw = true;
    context.Paint(dc.get(), rect);
    for (auto _ : state) {
        context.SetManeuverState(15400, 350, 90, 0, 2, sides, 754);
        context.redrawRequest = 1;
        context.Paint(dc.get(), rect);
    }
    if (!context.panelShown) state.SkipWithError("no panel drawn");
    unsetenv("MARAVEL_DPI");
}
BENCHMARK(BM_ClassicOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
