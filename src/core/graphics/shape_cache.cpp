#include "core/graphics/shape_cache.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/graphics/polygon_fill.h"

namespace mv {

namespace {

// Keys and coverage together; past it the cache starts again empty.
constexpr std::size_t kCacheBudgetBytes = std::size_t{4} << 20;

// Coverage of a path, placed relative to the whole pixel that holds the path's least x and y.
struct Shape {
    CoverageBox box;
    std::vector<u8> cells;
};

struct QuarterBounds {
    i32 minX = 0;
    i32 minY = 0;
    i32 maxX = 0;
    i32 maxY = 0;
};

QuarterBounds PathBounds(const CanvasPath& path) {
    QuarterBounds bounds{path.x[0], path.y[0], path.x[0], path.y[0]};
    for (i32 i = 1; i < path.count; ++i) {
        bounds.minX = std::min<i32>(bounds.minX, path.x[i]);
        bounds.maxX = std::max<i32>(bounds.maxX, path.x[i]);
        bounds.minY = std::min<i32>(bounds.minY, path.y[i]);
        bounds.maxY = std::max<i32>(bounds.maxY, path.y[i]);
    }
    return bounds;
}

// A fill is the same under whole-pixel moves only where nothing of it is cut at the canvas's
// edges; a pixel of margin also holds the crossings that round just past the path's ends.
bool WellInside(const RasterCanvas* canvas, const QuarterBounds& bounds) {
    return bounds.minX >= 4 && bounds.minY >= 4 && bounds.maxX < (canvas->width - 1) * 4 &&
           bounds.maxY < (canvas->height - 1) * 4;
}

}  // namespace

class ShapeCache {
public:
    // The path's points, moved by whole pixels to `corner`, as the bytes of the key.
    const std::string& KeyOf(const CanvasPath& path, i32 cornerX, i32 cornerY) {
        key_.clear();
        for (i32 i = 0; i < path.count; ++i) {
            const i32 point[3] = {path.x[i] - 4 * cornerX, path.y[i] - 4 * cornerY, path.kind[i]};
            key_.append(reinterpret_cast<const char*>(point), sizeof point);
        }
        return key_;
    }

    const Shape* Find(const std::string& key) const {
        const auto found = shapes_.find(key);
        return found == shapes_.end() ? nullptr : &found->second;
    }

    const Shape* Keep(const std::string& key, Shape shape) {
        const std::size_t bytes = key.size() + shape.cells.size();
        if (bytes_ + bytes > kCacheBudgetBytes) {
            shapes_.clear();
            bytes_ = 0;
        }
        bytes_ += bytes;
        return &shapes_.insert_or_assign(key, std::move(shape)).first->second;
    }

private:
    std::unordered_map<std::string, Shape> shapes_;
    std::string key_;
    std::size_t bytes_ = 0;
};

namespace {

ShapeCache* CacheOf(RasterCanvas* canvas) {
    if (canvas->shapeCache == nullptr) canvas->shapeCache = new (std::nothrow) ShapeCache();
    return canvas->shapeCache;
}

// The path's coverage, in a box one pixel larger all round than the pixels the path spans.
bool MeasureShape(RasterCanvas* canvas, const QuarterBounds& bounds, Shape& shape) {
    const i32 left = (bounds.minX >> 2) - 1;
    const i32 top = (bounds.minY >> 2) - 1;
    shape.box = CoverageBox{left, top, (bounds.maxX >> 2) + 2 - left, (bounds.maxY >> 2) + 2 - top};
    shape.cells.assign(static_cast<std::size_t>(shape.box.width) * shape.box.height, 0);
    if (!CanvasPathCoverage(canvas, shape.box, shape.cells.data())) return false;
    shape.box.left -= bounds.minX >> 2;
    shape.box.top -= bounds.minY >> 2;
    return true;
}

void PaintShape(RasterCanvas* canvas, const Shape& shape, i32 cornerX, i32 cornerY, u16 colour) {
    const CoverageBox& box = shape.box;
    for (i32 row = 0; row < box.height; ++row) {
        PaintCoverageRow(canvas, cornerY + box.top + row, cornerX + box.left,
                         shape.cells.data() + static_cast<std::size_t>(row) * box.width, box.width,
                         colour);
    }
}

}  // namespace

void CanvasFillRepeatedPath(RasterCanvas* canvas, ColourRef colour) {
    if (!IsCanvas(canvas) || canvas->path.count == 0) return;
    const QuarterBounds bounds = PathBounds(canvas->path);
    ShapeCache* cache = WellInside(canvas, bounds) ? CacheOf(canvas) : nullptr;
    if (cache == nullptr) {
        CanvasFillPath(canvas, colour);
        return;
    }
    const i32 cornerX = bounds.minX >> 2;
    const i32 cornerY = bounds.minY >> 2;
    const std::string& key = cache->KeyOf(canvas->path, cornerX, cornerY);
    const Shape* shape = cache->Find(key);
    if (shape == nullptr) {
        Shape measured;
        if (!MeasureShape(canvas, bounds, measured)) return;
        shape = cache->Keep(key, std::move(measured));
    }
    PaintShape(canvas, *shape, cornerX, cornerY, ResolveColour16(canvas, colour));
}

void FreeShapeCache(RasterCanvas* canvas) {
    if (!IsCanvas(canvas)) return;
    delete canvas->shapeCache;
    canvas->shapeCache = nullptr;
}

}  // namespace mv
