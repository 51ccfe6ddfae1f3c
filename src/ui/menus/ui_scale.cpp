#include "ui/menus/ui_scale.h"

#include <algorithm>

#include "ui/menus/dialog_services.h"

namespace mv {

f64 UiScaleForScreen(i32 width, i32 height) {
    const f64 ratio = static_cast<f64>(std::min(width, height)) / GetReferenceScreenWidth();
    constexpr struct {
        f64 atLeast;
        f64 scale;
    } kSteps[] = {
        {1.75, 2.0}, {1.0, 1.0}, {2.0 / 3.0, 2.0 / 3.0}, {0.5, 0.5}, {1.0 / 3.0, 1.0 / 3.0},
        {0.25, 0.25}};
    for (const auto& step : kSteps) {
        if (ratio >= step.atLeast) return step.scale;
    }
    return ratio;
}

f64 GetUiScale() {
    const ScreenMetrics& metrics = GetScreenMetrics();
    return UiScaleForScreen(metrics.GetWidth(), metrics.GetHeight());
}

}  // namespace mv
