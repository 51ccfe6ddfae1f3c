#include "platform/images/image_file.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/draw/bitmap_pixels.h"
#include "platform/images/decoded_image.h"
#include "support/error_log_capture.h"
#include "support/file_contents.h"
#include "support/gif_bytes.h"

namespace mv::platform {
namespace {

std::string PngBytes(u32 width, u32 height, u32 format, const std::vector<u8>& pixels,
                     const std::vector<u8>& colourMap = {}) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    image.colormap_entries = static_cast<u32>(colourMap.size() / 3);
    png_alloc_size_t size = 0;
    EXPECT_NE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0,
                                        colourMap.empty() ? nullptr : colourMap.data()),
              0);
    std::string bytes(size, '\0');
    EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0,
                                        colourMap.empty() ? nullptr : colourMap.data()),
              0);
    bytes.resize(size);
    return bytes;
}

void PutU16(std::string& bytes, u16 value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& bytes, u32 value) {
    PutU16(bytes, static_cast<u16>(value));
    PutU16(bytes, static_cast<u16>(value >> 16));
}

// A Windows bitmap of 2 x 2 pixels: red, green on the top row and blue, white below, stored
// bottom-up or (negative height) top-down; `bits` 8 uses a palette of those four colours.
std::string BmpBytes(u16 bits, bool topDown, u32 compression = 0) {
    const u8 colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    std::string palette;
    if (bits == 8) {
        for (const auto& colour : colours)
            palette += {static_cast<char>(colour[2]), static_cast<char>(colour[1]),
                        static_cast<char>(colour[0]), 0};
    }
    std::string rows[2];
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            const int index = y * 2 + x;
            if (bits == 8) {
                rows[y].push_back(static_cast<char>(index));
                continue;
            }
            rows[y] += {static_cast<char>(colours[index][2]), static_cast<char>(colours[index][1]),
                        static_cast<char>(colours[index][0])};
            if (bits == 32) rows[y].push_back('\x7F');
        }
        rows[y].resize((rows[y].size() + 3) / 4 * 4, '\0');
    }
    const std::string pixels = topDown ? rows[0] + rows[1] : rows[1] + rows[0];
    std::string bytes = "BM";
    const u32 offset = 14 + 40 + static_cast<u32>(palette.size());
    PutU32(bytes, offset + static_cast<u32>(pixels.size()));
    PutU32(bytes, 0);
    PutU32(bytes, offset);
    PutU32(bytes, 40);
    PutU32(bytes, 2);
    PutU32(bytes, topDown ? static_cast<u32>(-2) : 2u);
    PutU16(bytes, 1);
    PutU16(bytes, bits);
    PutU32(bytes, compression);
    PutU32(bytes, static_cast<u32>(pixels.size()));
    PutU32(bytes, 2835);
    PutU32(bytes, 2835);
    PutU32(bytes, bits == 8 ? 4 : 0);
    PutU32(bytes, 0);
    return bytes + palette + pixels;
}

std::span<const u8> Bytes(const std::string& text) {
    return {reinterpret_cast<const u8*>(text.data()), text.size()};
}

// The four colours of a decoded 2 x 2 image, row by row, as the screen's pixels.
std::vector<u16> Pixels(const MemoryBitmap& bitmap) {
    return {bitmap.Pixels().pixels, bitmap.Pixels().pixels + bitmap.Width() * bitmap.Height()};
}

std::vector<u16> ScreenPixels(std::initializer_list<ColourRef> colours) {
    const auto sample = CreateCompatibleBitmap(nullptr, 1, 1);
    const BitmapChannels channels(sample->Pixels());
    std::vector<u16> pixels;
    for (ColourRef colour : colours)
        pixels.push_back(channels.ToPixel(colour));
    return pixels;
}

const std::vector<u16> kFourColours = ScreenPixels(
    {RgbColour(255, 0, 0), RgbColour(0, 255, 0), RgbColour(0, 0, 255), RgbColour(255, 255, 255)});
const ColourRef kKey = RgbColour(0xFF, 0, 0xFF);

// The 2 x 2 picture of kFourColours as a GIF, its colours those of the screen.
test::GifPicture FourColourGif() {
    return {.width = 2,
            .height = 2,
            .colours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
            .frameWidth = 2,
            .frameHeight = 2,
            .indices = {0, 1, 2, 3}};
}

test::GifPicture WithFrameColours(test::GifPicture picture) {
    picture.frameColours = true;
    return picture;
}

// A column of five rows, red, green, blue, white and red, stored in the four passes of an
// interlaced frame: rows 0, 4, 2, 1, 3.
test::GifPicture InterlacedGif() {
    test::GifPicture picture = FourColourGif();
    picture.width = picture.frameWidth = 1;
    picture.height = picture.frameHeight = 5;
    picture.indices = {0, 0, 2, 1, 3};
    picture.interlaced = true;
    return picture;
}

// A frame one pixel wide in the right column of the screen, its lower pixel transparent.
test::GifPicture TransparentGif() {
    test::GifPicture picture = FourColourGif();
    picture.left = 1;
    picture.frameWidth = 1;
    picture.indices = {0, 1};
    picture.transparent = 1;
    return picture;
}

// A GIF of one pixel with a colour map of black and white, its LZW data written by hand (codes of
// three bits: clear, `index`, end), so that an index the map lacks can be written.
std::string OnePixelGif(u8 index, bool colours = true) {
    const u8 bits = static_cast<u8>(0b100 | index << 3 | 0b101 << 6);
    std::string bytes("GIF89a\x01\0\x01\0", 10);
    bytes += colours ? std::string("\x80\0\0\0\0\0\xFF\xFF\xFF", 9) : std::string(3, '\0');
    bytes += std::string("\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02", 12);
    bytes += {static_cast<char>(bits), '\x01', '\0', ';'};
    return bytes;
}

TEST(ImageFile, DecodesEveryKindOfPngGifAndBmp) {
    const std::vector<u8> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    std::vector<u8> rgb16;
    for (u8 channel : rgb) {
        rgb16.push_back(channel);  // little-endian 16-bit: both bytes the same value
        rgb16.push_back(channel);
    }
    const struct {
        const char* kind;
        std::string bytes;
        std::vector<u16> expected;
    } cases[] = {
        {"png rgb", PngBytes(2, 2, PNG_FORMAT_RGB, rgb), kFourColours},
        {"png palette", PngBytes(2, 2, PNG_FORMAT_RGB_COLORMAP, {0, 1, 2, 3}, rgb), kFourColours},
        {"png 16-bit", PngBytes(2, 2, PNG_FORMAT_RGB | PNG_FORMAT_FLAG_LINEAR, rgb16),
         kFourColours},
        {"png grey", PngBytes(2, 1, PNG_FORMAT_GRAY, {0, 255}),
         ScreenPixels({RgbColour(0, 0, 0), RgbColour(255, 255, 255)})},
        {"png alpha", PngBytes(2, 1, PNG_FORMAT_RGBA, {10, 20, 30, 128, 10, 20, 30, 127}),
         ScreenPixels({RgbColour(10, 20, 30), RgbColour(0xFF, 0, 0xFF)})},
        {"bmp 8-bit", BmpBytes(8, false), kFourColours},
        {"bmp 24-bit", BmpBytes(24, false), kFourColours},
        {"bmp 32-bit top-down", BmpBytes(32, true), kFourColours},
        {"bmp 24-bit top-down", BmpBytes(24, true), kFourColours},
        {"gif", test::GifBytes(FourColourGif()), kFourColours},
        {"gif with the frame's colours", test::GifBytes(WithFrameColours(FourColourGif())),
         kFourColours},
        {"gif interlaced", test::GifBytes(InterlacedGif()),
         ScreenPixels({RgbColour(255, 0, 0), RgbColour(0, 255, 0), RgbColour(0, 0, 255),
                       RgbColour(255, 255, 255), RgbColour(255, 0, 0)})},
        {"gif transparent, and beside its frame", test::GifBytes(TransparentGif()),
         ScreenPixels({kKey, RgbColour(255, 0, 0), kKey, kKey})},
        {"gif written by hand", OnePixelGif(1), ScreenPixels({RgbColour(255, 255, 255)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto bitmap = DecodeImageFile(Bytes(c.bytes));
        ASSERT_TRUE(bitmap.has_value());
        EXPECT_EQ(Pixels(*bitmap), c.expected);
    }
}

TEST(ImageFile, RefusesWhatItCannotOrShouldNotDecode) {
    const std::string png = PngBytes(2, 2, PNG_FORMAT_RGB, std::vector<u8>(12, 7));
    std::string wide = PngBytes(2049, 1, PNG_FORMAT_GRAY, std::vector<u8>(2049, 0));
    // A header that claims 60000 x 60000 pixels over a few bytes of data.
    std::string bomb = png;
    bomb.replace(16, 8, std::string("\0\0\xEA\x60\0\0\xEA\x60", 8));
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bomb.data() + 12), 17);
    for (int i = 0; i < 4; ++i)
        bomb[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    std::string paletteOverrun = BmpBytes(8, false);
    paletteOverrun[paletteOverrun.size() - 8] = 9;
    std::string zeroWidth = BmpBytes(24, false);
    zeroWidth.replace(18, 4, std::string(4, '\0'));
    const std::string gif = test::GifBytes(FourColourGif());
    // A logical screen, and a frame on a small one, of 60000 x 60000 pixels over a few bytes.
    const std::string gifBomb = std::string(gif).replace(6, 4, "\x60\xEA\x60\xEA");
    const std::string gifFrameBomb = std::string(gif).replace(30, 4, "\x60\xEA\x60\xEA");
    test::GifPicture wideGif = FourColourGif();
    wideGif.width = wideGif.frameWidth = 2049;
    wideGif.height = wideGif.frameHeight = 1;
    wideGif.indices.assign(2049, 0);
    const struct {
        const char* kind;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"png cut short", png.substr(0, png.size() - 20)},
        {"png side over the limit", wide},
        {"png size bomb", bomb},
        {"bmp cut short", BmpBytes(24, false).substr(0, 60)},
        {"bmp run-length encoded", BmpBytes(8, false, 1)},
        {"bmp 16-bit", BmpBytes(24, false).replace(28, 2, std::string("\x10\0", 2))},
        {"bmp index past its palette", paletteOverrun},
        {"bmp without width", zeroWidth},
        {"gif header alone", "GIF89a\x01\0\x01\0"},
        {"gif cut short", gif.substr(0, gif.size() - 4)},
        {"gif side over the limit", test::GifBytes(wideGif)},
        {"gif size bomb", gifBomb},
        {"gif frame size bomb", gifFrameBomb},
        {"gif index past its colour map", OnePixelGif(2)},
        {"gif without a colour map", OnePixelGif(1, false)},
        {"gif without a frame", std::string("GIF89a\x01\0\x01\0\0\0\0;", 14)},
        {"text", "not an image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_FALSE(DecodeImageFile(Bytes(c.bytes)).has_value());
    }
}

TEST(ImageFile, ReadsFilesAndLogsTheOnesItRefuses) {
    test::ErrorLogCapture log;
    const auto good = log.folder() / "good.bmp";
    const auto cut = log.folder() / "cut.png";
    const auto huge = log.folder() / "huge.bmp";
    const auto gif = log.folder() / "icon.gif";
    const auto damaged = log.folder() / "damaged.gif";
    test::WriteFile(good, BmpBytes(24, false));
    test::WriteFile(cut, PngBytes(2, 2, PNG_FORMAT_RGB, std::vector<u8>(12, 7)).substr(0, 40));
    std::string tooLarge = BmpBytes(24, false);
    tooLarge.resize(kLargestImageFileBytes + 1, '\0');
    test::WriteFile(huge, tooLarge);
    test::WriteFile(gif, test::GifBytes(FourColourGif()));
    test::WriteFile(damaged, test::GifBytes(FourColourGif()).substr(0, 30));

    ASSERT_TRUE(ReadImageFile(good).has_value());
    EXPECT_EQ(Pixels(*ReadImageFile(good)), kFourColours);
    EXPECT_FALSE(ReadImageFile(cut).has_value());
    EXPECT_FALSE(ReadImageFile(huge).has_value());
    EXPECT_FALSE(ReadImageFile(log.folder() / "missing.png").has_value());
    ASSERT_TRUE(ReadImageFile(gif).has_value());
    EXPECT_EQ(Pixels(*ReadImageFile(gif)), kFourColours);
    EXPECT_FALSE(ReadImageFile(damaged).has_value());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "image refused: " + cut.string(), "image refused: " + huge.string(),
                               "image refused: " + (log.folder() / "missing.png").string(),
                               "image refused: " + damaged.string()}));
}

}  // namespace
}  // namespace mv::platform
