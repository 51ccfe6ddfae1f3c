#include "cellwriter/cell_contents.h"

namespace mv::cellwriter {

u32 AddText(CellContents& cell, std::u16string_view text) {
    const auto index = static_cast<u32>(cell.textPool.size());
    cell.textPool += text;
    cell.textPool += u'\0';
    return index;
}

u32 AddDouble(CellContents& cell, f64 value) {
    const auto index = static_cast<u32>(cell.doublePool.size());
    cell.doublePool.push_back(value);
    return index;
}

u32 AddBytes(CellContents& cell, const std::vector<u8>& bytes) {
    const auto offset = static_cast<u32>(cell.bytePool.size());
    cell.bytePool.insert(cell.bytePool.end(), bytes.begin(), bytes.end());
    return offset;
}

}  // namespace mv::cellwriter
