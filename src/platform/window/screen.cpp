#include "platform/window/screen.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/images/png_file.h"

namespace mv::platform {
namespace {

constexpr Size kDefaultScreen{240, 320};

// One side of the size: digits only, 1..kLargestScreenSide.
bool ParseSide(std::string_view text, i32& side) {
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && rest == text.data() + text.size() && side >= 1 &&
           side <= kLargestScreenSide;
}

}  // namespace

std::optional<Size> ScreenSize() {
    const char* value = std::getenv("MARAVEL_SCREEN");
    const std::string_view text(value != nullptr ? value : "");
    if (text.empty()) return kDefaultScreen;
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return std::nullopt;
    Size size;
    if (!ParseSide(text.substr(0, cross), size.cx) || !ParseSide(text.substr(cross + 1), size.cy)) {
        return std::nullopt;
    }
    return size;
}

Screen::Screen(Size size) {
    const i32 width = std::clamp(size.cx, 1, kLargestScreenSide);
    const i32 height = std::clamp(size.cy, 1, kLargestScreenSide);
    pixels_.assign(static_cast<std::size_t>(width) * height, 0);
    const ScreenFormat format = ScreenPixelFormat();
    bitmap_ = Bitmap16{pixels_.data(),
                       width,
                       height,
                       static_cast<u16>(format.redMask),
                       static_cast<u16>(format.greenMask),
                       static_cast<u16>(format.blueMask)};
}

std::unique_ptr<DeviceContext> Screen::GetDC() {
    auto dc = std::make_unique<DeviceContext>();
    dc->SelectBitmap(&bitmap_);
    return dc;
}

bool Screen::WritePng(const std::filesystem::path& path) const {
    return platform::WritePng(path, bitmap_);
}

}  // namespace mv::platform
