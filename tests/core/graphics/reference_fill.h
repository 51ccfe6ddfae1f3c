#pragma once

// The filler as its steps are defined, one row or one column at a time and one pixel after
// another, for comparing the canvas's fast filler with.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "core/graphics/canvas_path.h"
#include "core/graphics/pixel_format.h"
#include "core/graphics/raster_canvas.h"

namespace mv::test {

using Crossings = std::map<i32, std::vector<i32>>;  // row -> sorted crossings

// The edge walk stepped one row or one column at a time, as the crossings are defined; the
// table jumps to the rows in range in closed form instead and must give the same crossings.
inline void ReferenceEdge(i32 x0, i32 y0, i32 x1, i32 y1, i32 rowLimit, Crossings& rows) {
    if (y0 == y1) return;
    const bool firstIsUpper = y0 < y1;
    const i32 ux = firstIsUpper ? x0 : x1, uy = firstIsUpper ? y0 : y1;
    const i32 lx = firstIsUpper ? x1 : x0, ly = firstIsUpper ? y1 : y0;
    if (uy + 1 > rowLimit || ly < 0) return;
    const i32 from = std::max(uy + 1, 0), to = std::min(ly, rowLimit);
    const auto record = [&](i32 row, i32 x) {
        if (row >= from && row <= to) rows[row].push_back(x);
    };
    const i32 dx = lx - ux, dy = ly - uy;
    if (dx / dy == 0) {
        i64 e = 0;
        i32 x = ux;
        for (i32 row = uy; row <= ly; ++row) {
            record(row, x);
            e += 2 * std::abs(dx);
            if (e >= dy) {
                x += dx < 0 ? -1 : 1;
                e -= 2 * dy;
            }
        }
        return;
    }
    const bool firstIsLeft = x0 < x1;
    const i32 leftX = firstIsLeft ? x0 : x1, leftY = firstIsLeft ? y0 : y1;
    const i32 rightX = firstIsLeft ? x1 : x0, rightY = firstIsLeft ? y1 : y0;
    const i64 adx = rightX - leftX, ady = std::abs(rightY - leftY);
    i64 e = 0;
    i32 runStart = leftX, y = leftY;
    for (i32 x = leftX; x <= rightX; ++x) {
        e += 2 * ady;
        if (e < adx && x != rightX) continue;
        if (y >= from && y <= to) {
            rows[y].push_back((x + runStart + 2) >> 1);
            runStart = x;
        }
        y += rightY < leftY ? -1 : 1;
        e -= 2 * adx;
    }
}

// Fills the canvas's path by the even-odd rule as defined: crossings per sub-row from the
// stepwise edge walk, spans added into a coverage row (end cells stopping at 239), and each pixel
// row set (coverage above 15) or blended. No mask.
inline void ReferenceFill(RasterCanvas* canvas, ColourRef colour) {
    const i32 rowLimit = canvas->height * 4 - 1;
    const i32 quarterLimit = canvas->width * 4 - 1;
    const CanvasPath& path = canvas->path;
    Crossings rows;
    for (i32 i = 1; i < path.count; ++i) {
        if (path.kind[i] == kPointMove) continue;
        ReferenceEdge(path.x[i - 1], path.y[i - 1], path.x[i], path.y[i], rowLimit, rows);
    }
    const u16 value = ResolveColour16(canvas, colour);
    std::vector<i32> coverage(static_cast<std::size_t>(canvas->width), 0);
    const auto add = [&](i32 column, i32 amount, bool end) {
        i32& cell = coverage[static_cast<std::size_t>(column)];
        cell = end ? std::min(cell + amount, 239) : cell + amount;
    };
    const auto resolve = [&](i32 pixelRow) {
        u16* row = canvas->pixels.data() + static_cast<std::ptrdiff_t>(pixelRow) * canvas->width;
        for (i32 x = 0; x < canvas->width; ++x) {
            const i32 c = coverage[static_cast<std::size_t>(x)];
            if (c > 15) row[x] = value;
            if (c >= 1 && c <= 15) row[x] = BlendPixelValue(canvas->format, row[x], c, value);
            coverage[static_cast<std::size_t>(x)] = 0;
        }
    };
    i32 pixelRow = -1;
    for (auto& [subRow, crossings] : rows) {
        if (subRow >> 2 != pixelRow && pixelRow >= 0) resolve(pixelRow);
        pixelRow = subRow >> 2;
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            i32 a = crossings[i], b = crossings[i + 1];
            if (a > quarterLimit || b < 0) continue;
            a = std::max(a, 0);
            b = std::min(b, quarterLimit);
            const i32 first = a >> 2, last = b >> 2;
            if (first == last) {
                add(first, b - a + 1, true);
                continue;
            }
            add(first, 4 * (first + 1) - a, true);
            for (i32 column = first + 1; column < last; ++column)
                add(column, 4, false);
            add(last, b - 4 * last, true);
        }
    }
    if (pixelRow >= 0) resolve(pixelRow);
}

}  // namespace mv::test
