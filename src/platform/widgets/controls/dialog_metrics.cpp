#include "platform/widgets/controls/dialog_metrics.h"

#include <algorithm>

#include "platform/draw/screen_metrics.h"
#include "platform/window/screen.h"

namespace mv::platform {
namespace {

constexpr i64 kDesignDpi = 96;
// The smaller side of the screen the dialogs are laid out for.
constexpr i64 kDesignSide = 240;
constexpr i32 kCaptionHeight = 20;
constexpr i32 kFontEm = 12;

// The dialogs' scale as kDesignDpi x kDesignSide to one: a denser screen draws them larger, and
// so does a larger one, whichever asks more, so that a dialog takes as much of the screen, and
// its text as much of the dialog, as on the screen it was laid out for.
i64 ScaleTimesDesign() {
    const i64 byDensity = i64{ScreenDpi()} * kDesignSide;
    const std::optional<Size> screen = ScreenSize();
    const i64 bySize = screen ? i64{std::min(screen->cx, screen->cy)} * kDesignDpi : 0;
    return std::max(byDensity, bySize);
}

}  // namespace

i32 DialogScaled(i32 pixels) {
    return static_cast<i32>(pixels * ScaleTimesDesign() / (kDesignDpi * kDesignSide));
}

i32 DialogUnscaled(i32 pixels) {
    const i64 scale = ScaleTimesDesign();
    return static_cast<i32>((pixels * kDesignDpi * kDesignSide + scale - 1) / scale);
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
