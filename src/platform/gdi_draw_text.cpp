#include "platform/gdi_draw_text.h"

#include "platform/gdi_text.h"

namespace mv::platform {

i32 DrawText(HDC dc, std::u16string_view text, const Rect& rect, u32 format) {
    Size extent;
    if (!GetTextExtentExPoint(dc, text, 0, nullptr, {}, &extent)) return 0;
    i32 x = rect.left;
    i32 y = rect.top;
    if ((format & kDtCenter) != 0) x += (rect.right - rect.left - extent.cx) / 2;
    if ((format & kDtVCenter) != 0 && (format & kDtSingleLine) != 0)
        y += (rect.bottom - rect.top - extent.cy) / 2;
    const TextAlign alignment = dc->SetTextAlign(TextAlign{});
    const bool drawn =
        ExtTextOut(dc, x, y, TextOutOptions{.clipped = (format & kDtNoClip) == 0}, &rect, text);
    dc->SetTextAlign(alignment);
    return drawn ? extent.cy : 0;
}

}  // namespace mv::platform
