#pragma once

#include <string>
#include <vector>

#include "platform/draw/bitmap_pixels.h"
#include "platform/draw/device_context.h"

namespace mv::test {

// A small 5-6-5 bitmap of its own, filled with one colour, and a device context that draws on
// it.
class BitmapSurface {
public:
    BitmapSurface(i32 width, i32 height,
                  platform::ColourRef fill = platform::RgbColour(255, 255, 255))
        : pixels_(static_cast<std::size_t>(width) * height), bitmap_{pixels_.data(), width,
                                                                     height,         0xF800,
                                                                     0x07E0,         0x001F} {
        Fill(fill);
        dc_.SelectBitmap(&bitmap_);
    }
    BitmapSurface(const BitmapSurface&) = delete;
    BitmapSurface& operator=(const BitmapSurface&) = delete;

    platform::HDC dc() { return &dc_; }
    const platform::Bitmap16& bitmap() const { return bitmap_; }
    const std::vector<u16>& pixels() const { return pixels_; }

    void Fill(platform::ColourRef colour) {
        const u16 pixel = platform::BitmapChannels(bitmap_).ToPixel(colour);
        for (u16& p : pixels_)
            p = pixel;
    }
    // Pixels numbered 1, 2, 3... row by row, so that every copied pixel shows where it came from.
    void FillNumbered() {
        for (std::size_t i = 0; i < pixels_.size(); ++i)
            pixels_[i] = static_cast<u16>(i + 1);
    }
    // A different pixel at every place, so that a pixel drawn twice or in the wrong place shows.
    void FillWithPattern() {
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            pixels_[i] = static_cast<u16>(i * 2654435761u >> 7);
        }
    }

    platform::ColourRef At(i32 x, i32 y) const {
        return platform::BitmapChannels(bitmap_).ToColour(
            pixels_[static_cast<std::size_t>(y) * bitmap_.width + x]);
    }

    // The bitmap as rows of characters: '#' where a pixel has `colour`, '.' elsewhere.
    std::vector<std::string> Picture(platform::ColourRef colour) const {
        std::vector<std::string> rows;
        for (i32 y = 0; y < bitmap_.height; ++y) {
            std::string row;
            for (i32 x = 0; x < bitmap_.width; ++x)
                row += At(x, y) == colour ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

private:
    std::vector<u16> pixels_;
    platform::Bitmap16 bitmap_;
    platform::DeviceContext dc_;
};

}  // namespace mv::test
