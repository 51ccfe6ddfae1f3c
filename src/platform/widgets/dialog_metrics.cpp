#include "platform/widgets/dialog_metrics.h"

#include "platform/screen_metrics.h"

namespace mv::platform {
namespace {

constexpr i32 kDesignDpi = 96;
constexpr i32 kCaptionHeight = 20;
constexpr i32 kFontEm = 12;

}  // namespace

i32 DialogScaled(i32 pixels) {
    return pixels * ScreenDpi() / kDesignDpi;
}

i32 DialogUnscaled(i32 pixels) {
    const i32 dpi = ScreenDpi();
    return (pixels * kDesignDpi + dpi - 1) / dpi;
}

i32 DialogCaptionHeight() {
    return DialogScaled(kCaptionHeight);
}

i32 DialogBorder() {
    return DialogScaled(1);
}

Font DialogCaptionFont() {
    return CreateFont(u"Tahoma", -DialogScaled(kFontEm), kBoldWeight);
}

Font DialogFont() {
    return CreateFont(u"Tahoma", -DialogScaled(kFontEm));
}

}  // namespace mv::platform
