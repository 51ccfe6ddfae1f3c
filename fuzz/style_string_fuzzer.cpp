// The style parser over arbitrary texts, as an object's style attribute may hold them: every
// style of the text is read into small destinations, so that a reader going past the end of the
// text or of a buffer shows at once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/window/portrayal/style_string.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    std::array<std::u16string_view, kMaxStyles> starts;
    const std::size_t count = SplitStyles(text, starts);
    for (std::size_t i = 0; i < count; ++i) {
        std::array<char16_t, 5> name{};
        std::array<u16, 3> codes{};
        std::array<f64, 3> dx{};
        std::array<f64, 2> dy{};
        f64 size1 = 0.0, x = 0.0, y = 0.0, w = 0.0, o = 0.0;
        platform::ColourRef colour = 0;
        TextStyle into{name, &size1, codes, dx, dy, dx, &colour, &x, &y, &w, &o};
        ParseStyleString(starts[i], into);
    }
    return 0;
}
