#include "ui/menus/dialog_services.h"

#include <utility>

#include "core/map/geometry/rounding.h"
#include "platform/device/hardware_buttons.h"
#include "platform/window/screen.h"
#include "platform/window/shell_bar.h"

namespace mv {
namespace {

// 5/7 and 10/21 as the device's font code writes them.
constexpr f64 kLargeKeyShare = 0.7142857142857143;
constexpr f64 kSmallKeyShare = 0.47619047619047616;
constexpr f64 kLogicalPointsPerInch = -72.0;

DialogServicesHost dialogServicesHost;
HardwareButtonGrants processButtonGrants;

HardwareButtonsState DocumentButtonsState() {
    return dialogServicesHost.hardwareButtons ? dialogServicesHost.hardwareButtons()
                                              : HardwareButtonsState::kNotWanted;
}

}  // namespace

i32 ScreenMetrics::GetWidth() const {
    return platform::ScreenSize().value_or(platform::Size{}).cx;
}

i32 ScreenMetrics::GetHeight() const {
    return platform::ScreenSize().value_or(platform::Size{}).cy;
}

ScreenMetrics& GetScreenMetrics() {
    static ScreenMetrics metrics;
    return metrics;
}

void SetDialogServicesHost(DialogServicesHost host) {
    dialogServicesHost = std::move(host);
}

i32 GetCodePage() {
    return dialogServicesHost.codePage ? dialogServicesHost.codePage()
                                       : static_cast<i32>(platform::AnsiCodePage());
}

i32 SetTaskbarHidden(platform::HWND window, i32 hide) {
    // The task bar, the input panel's button and the start icon, hidden or shown together.
    constexpr u32 kHideAll = 0x2A;
    constexpr u32 kShowAll = 0x15;
    return platform::SHFullScreen(window, hide != 0 ? kHideAll : kShowAll) ? 1 : 0;
}

i32 HardwareButtonGrants::Open(HardwareButtonsState state) {
    if (state != HardwareButtonsState::kWanted) return 0;
    const bool granted = platform::GXOpenInput();
    if (granted) ++count_;
    return granted ? 1 : 0;
}

void HardwareButtonGrants::Close(HardwareButtonsState state) {
    if (state != HardwareButtonsState::kWanted) return;
    if (count_ > 1) {
        --count_;
        return;
    }
    // The last grant, or none counted: the buttons go back either way.
    count_ = 0;
    platform::GXCloseInput();
}

i32 OpenHardwareButtons() {
    return processButtonGrants.Open(DocumentButtonsState());
}

void CloseHardwareButtons() {
    processButtonGrants.Close(DocumentButtonsState());
}

i32 PointsToPixels(i32 points, i32& a, i32& b) {
    a = SaturateToInt(points * kLargeKeyShare);
    b = SaturateToInt(points * kSmallKeyShare);
    return b;
}

i32 PointsToLogicalHeight(i32 points, i32 dpi, i32& a, i32& b) {
    if (dpi == 0) {
        a = b = 0;
        return 0;
    }
    a = SaturateToInt(points * kLargeKeyShare * kLogicalPointsPerInch / dpi);
    b = SaturateToInt(points * kSmallKeyShare * kLogicalPointsPerInch / dpi);
    return b;
}

i32 MultiByteToWideString(u32 codePage, u32, const char* text, i32 length, char16_t* buffer,
                          i32 capacity) {
    return MultiByteToWideString2(codePage, text, length, buffer, capacity);
}

}  // namespace mv
