// Random and mutated cells through the older edition's portrayal: a cell the reader loads is
// attached and drawn by every renderer onto a small bitmap, in plan and in perspective, by day
// in full detail and at night in coarse drawing. Nothing may overrun or take an undefined step.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "classic/draw/pres_1650.h"
#include "classic/draw/screen_context.h"
#include "classic/window/view_state.h"
#include "core/map/cells/chart_load_context.h"
#include "core/map/context/ctx_chart.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/memory_bitmap.h"

namespace {

constexpr mv::i32 kSide = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    auto chart = std::make_unique<jCtxChart>();
    MemoryLoadContext source(std::span<const u8>(data, size));
    if (ReadChart(*chart, source) != kChartLoaded) return 0;

    platform::PowerNotifications power;
    classic::ScreenContext context(power);
    f64 north, west, south, east;
    chart->Geo()->GetBounds(north, west, south, east);
    classic::PlaceView(context, {kSide, kSide, GeoPoint{(north + south) / 2, (west + east) / 2},
                                 chart->GetScale(), 0.3});
    if (!chart->Attach(context)) return 0;
    // The context destroys what is attached to it.
    jCtxChart& attached = *chart.release();
    attached.presentation = std::make_unique<classic::jPres1650>(attached);
    if (attached.presentation->Rebuild() == 0) return 0;

    std::optional<platform::MemoryBitmap> bitmap =
        platform::CreateCompatibleBitmap(nullptr, kSide, kSide);
    if (!bitmap) return 0;
    const std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
    dc->SelectBitmap(bitmap->Get());
    context.Draw(dc.get(), 0, 0, kSide - 1, kSide - 1);
    context.SetPerspective(1.0f);
    context.SetNightPalette(true);
    context.fullDetail = false;
    context.Draw(dc.get(), 0, 0, kSide - 1, kSide - 1);
    return 0;
}
