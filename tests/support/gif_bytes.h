#pragma once

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv::test {

// A GIF of one frame, as giflib's encoder writes it: a logical screen with a global colour map
// (or the frame's own), and a frame somewhere on it.
struct GifPicture {
    i32 width = 0;
    i32 height = 0;
    // Red, green, blue of each entry; a power of two entries, 2 to 256.
    std::vector<std::array<u8, 3>> colours;
    // The colours are the frame's own rather than the screen's.
    bool frameColours = false;
    i32 left = 0;
    i32 top = 0;
    i32 frameWidth = 0;
    i32 frameHeight = 0;
    // The frame's colour indices, row by row in the order the file stores them (an interlaced
    // frame's in its four passes).
    std::vector<u8> indices;
    // The transparent index of a graphic control extension before the frame; -1 none.
    int transparent = -1;
    bool interlaced = false;
};

inline int AppendGifBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

// The bytes of `picture`.
inline std::string GifBytes(const GifPicture& picture) {
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendGifBytes, &error);
    if (gif == nullptr) {
        ADD_FAILURE() << "giflib cannot write: " << error;
        return bytes;
    }
    std::vector<GifColorType> entries;
    for (const auto& colour : picture.colours)
        entries.push_back(GifColorType{colour[0], colour[1], colour[2]});
    ColorMapObject* colours = GifMakeMapObject(static_cast<int>(entries.size()), entries.data());
    EGifSetGifVersion(gif, picture.transparent >= 0);
    bool written = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0,
                                     picture.frameColours ? nullptr : colours) == GIF_OK;
    if (written && picture.transparent >= 0) {
        GraphicsControlBlock control{};
        control.TransparentColor = picture.transparent;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        written = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
    }
    written = written && EGifPutImageDesc(gif, picture.left, picture.top, picture.frameWidth,
                                          picture.frameHeight, picture.interlaced,
                                          picture.frameColours ? colours : nullptr) == GIF_OK;
    for (int y = 0; y < picture.frameHeight; ++y) {
        std::vector<GifPixelType> line(picture.indices.begin() + y * picture.frameWidth,
                                       picture.indices.begin() + (y + 1) * picture.frameWidth);
        written = written && EGifPutLine(gif, line.data(), picture.frameWidth) == GIF_OK;
    }
    EXPECT_TRUE(written) << "giflib cannot write: " << gif->Error;
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK) << error;
    GifFreeMapObject(colours);
    return bytes;
}

}  // namespace mv::test
