// Text objects, point symbols and texts along lines: their names and symbols are placed by the
// label placement, which draws them against the frame's label boxes.
#include "core/draw/pres1650.h"

namespace mv {

void jPres1650::DrawTextObject(platform::HDC, i32, i32, i32, DrawWorkArea&, const ChartObject&) {}

void jPres1650::DrawPointSymbol(platform::HDC, i32, i32, f64, i32, const ChartObject&) {}

void jPres1650::DrawLineSymbols(platform::HDC, f64, const jVertexBuffer&, const ChartObject&) {}

}  // namespace mv
