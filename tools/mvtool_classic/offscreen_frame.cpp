#include "offscreen_frame.h"

#include <cstdio>
#include <new>
#include <optional>
#include <utility>

#include "classic/fonts/symbol_font_files.h"
#include "platform/text/text.h"

namespace mv::tool {

OffscreenFrame::OffscreenFrame(platform::MemoryBitmap pixels,
                               std::unique_ptr<platform::DeviceContext> drawer)
    : bitmap(std::move(pixels)), dc(std::move(drawer)) {
    fonts.CheckSymbolFonts(platform::Utf8ToUtf16(classic::FindSymbolFontFiles().folder.string()));
}

std::unique_ptr<OffscreenFrame> MakeOffscreenFrame(i32 width, i32 height) {
    std::optional<platform::MemoryBitmap> bitmap =
        platform::CreateCompatibleBitmap(nullptr, width, height);
    std::unique_ptr<platform::DeviceContext> dc = platform::CreateCompatibleDC(nullptr);
    std::unique_ptr<OffscreenFrame> frame;
    if (bitmap && dc) {
        frame.reset(new (std::nothrow) OffscreenFrame(std::move(*bitmap), std::move(dc)));
    }
    if (!frame) {
        std::fprintf(stderr, "mvtool-classic: no memory for a %dx%d frame\n", width, height);
        return nullptr;
    }
    frame->dc->SelectBitmap(frame->bitmap.Get());
    return frame;
}

}  // namespace mv::tool
