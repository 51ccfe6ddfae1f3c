#include "core/graphics/canvas_png.h"

#include "platform/images/png_file.h"

namespace mv {

bool CanvasWritePng(const RasterCanvas* canvas, const std::filesystem::path& path) {
    return IsCanvas(canvas) && platform::WritePng(path, canvas->bitmap);
}

}  // namespace mv
