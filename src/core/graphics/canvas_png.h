#pragma once

#include <filesystem>

#include "core/graphics/raster_canvas.h"

namespace mv {

// Writes the canvas's width x height pixels as an 8-bit RGB PNG file, for tests and tools.
bool CanvasWritePng(const RasterCanvas* canvas, const std::filesystem::path& path);

}  // namespace mv
