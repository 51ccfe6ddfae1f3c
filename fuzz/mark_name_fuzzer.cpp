// The older edition's reading of a mark's name, over arbitrary UTF-16 names as bookmark files and
// list files may hold them: a symbol comes only with a face, a size and a code in their ranges,
// and the label is always a part of the name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "classic/fonts/mark_name.h"
#include "utf16_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    const std::u16string name = Utf16Text(data, size);
    const classic::MarkDrawing drawing = classic::ReadMarkName(name);
    const char16_t* begin = name.data();
    const char16_t* end = name.data() + name.size();
    if (drawing.label.data() < begin || drawing.label.data() + drawing.label.size() > end) {
        std::abort();
    }
    if (drawing.symbol) {
        const classic::MarkSymbol& symbol = *drawing.symbol;
        if (symbol.face.empty() || symbol.face.size() > classic::kMaxMarkFace || symbol.size < 1 ||
            symbol.size > classic::kMaxMarkSize || symbol.code == 0) {
            std::abort();
        }
    } else if (drawing.label.size() != name.size()) {
        std::abort();
    }
    return 0;
}
