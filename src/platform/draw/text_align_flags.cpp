#include "platform/draw/text_align_flags.h"

namespace mv::platform {

TextAlign TextAlignFromFlags(u32 flags) {
    TextAlign align;
    if ((flags & kTaCenter) == kTaCenter) {
        align.horizontal = TextAlignX::kCenter;
    } else if ((flags & kTaRight) != 0) {
        align.horizontal = TextAlignX::kRight;
    }
    if ((flags & kTaBaseline) == kTaBaseline) {
        align.vertical = TextAlignY::kBaseline;
    } else if ((flags & kTaBottom) != 0) {
        align.vertical = TextAlignY::kBottom;
    }
    return align;
}

u32 TextAlignFlags(TextAlign align) {
    u32 flags = 0;
    if (align.horizontal == TextAlignX::kCenter) flags |= kTaCenter;
    if (align.horizontal == TextAlignX::kRight) flags |= kTaRight;
    if (align.vertical == TextAlignY::kBaseline) flags |= kTaBaseline;
    if (align.vertical == TextAlignY::kBottom) flags |= kTaBottom;
    return flags;
}

u32 SetTextAlign(HDC dc, u32 flags) {
    if (dc == nullptr) return 0;
    return TextAlignFlags(dc->SetTextAlign(TextAlignFromFlags(flags)));
}

}  // namespace mv::platform
