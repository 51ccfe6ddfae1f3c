#include <array>

#include "platform/images/decoded_image.h"

namespace mv::platform {
namespace {

constexpr std::size_t kBmpFileHeaderBytes = 14;
constexpr u32 kBmpInfoHeaderBytes = 40;
constexpr u32 kBmpUncompressed = 0;
constexpr u32 kLargestPaletteEntries = 256;

u16 BmpU16(std::span<const u8> bytes, std::size_t at) {
    return static_cast<u16>(bytes[at] | bytes[at + 1] << 8);
}

u32 BmpU32(std::span<const u8> bytes, std::size_t at) {
    return static_cast<u32>(bytes[at]) | static_cast<u32>(bytes[at + 1]) << 8 |
           static_cast<u32>(bytes[at + 2]) << 16 | static_cast<u32>(bytes[at + 3]) << 24;
}

// The fields of the two headers that say where and how the pixels lie.
struct BmpLayout {
    u32 pixelOffset = 0;
    u32 headerBytes = 0;
    i64 width = 0;
    i64 height = 0;  // negative: rows from the top down
    u16 bitsPerPixel = 0;
    u32 compression = 0;
    u32 paletteEntries = 0;
};

std::optional<BmpLayout> ReadBmpLayout(std::span<const u8> bytes) {
    if (bytes.size() < kBmpFileHeaderBytes + kBmpInfoHeaderBytes) return std::nullopt;
    if (bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
    BmpLayout layout;
    layout.pixelOffset = BmpU32(bytes, 10);
    layout.headerBytes = BmpU32(bytes, 14);
    layout.width = static_cast<i32>(BmpU32(bytes, 18));
    layout.height = static_cast<i32>(BmpU32(bytes, 22));
    if (BmpU16(bytes, 26) != 1) return std::nullopt;  // planes
    layout.bitsPerPixel = BmpU16(bytes, 28);
    layout.compression = BmpU32(bytes, 30);
    layout.paletteEntries = BmpU32(bytes, 46);
    return layout;
}

}  // namespace

std::optional<DecodedImage> DecodeBmp(std::span<const u8> bytes) {
    if (bytes.size() > kLargestImageFileBytes) return std::nullopt;
    const std::optional<BmpLayout> layout = ReadBmpLayout(bytes);
    if (!layout || layout->compression != kBmpUncompressed) return std::nullopt;
    if (layout->headerBytes < kBmpInfoHeaderBytes) return std::nullopt;
    const u16 bits = layout->bitsPerPixel;
    if (bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    const bool topDown = layout->height < 0;
    const i64 height = topDown ? -layout->height : layout->height;
    if (!ImageSidesAllowed(layout->width, height)) return std::nullopt;

    // The palette follows the info header, four bytes an entry (blue, green, red, unused).
    std::array<u8, kLargestPaletteEntries * 3> palette{};
    u32 paletteEntries = 0;
    if (bits == 8) {
        paletteEntries =
            layout->paletteEntries == 0 ? kLargestPaletteEntries : layout->paletteEntries;
        if (paletteEntries > kLargestPaletteEntries) return std::nullopt;
        const u64 paletteStart = kBmpFileHeaderBytes + static_cast<u64>(layout->headerBytes);
        if (paletteStart + paletteEntries * 4ull > bytes.size()) return std::nullopt;
        for (u32 i = 0; i < paletteEntries; ++i) {
            const std::size_t at = static_cast<std::size_t>(paletteStart) + i * 4u;
            palette[i * 3] = bytes[at + 2];
            palette[i * 3 + 1] = bytes[at + 1];
            palette[i * 3 + 2] = bytes[at];
        }
    }

    const u64 width = static_cast<u64>(layout->width);
    const u64 rowBytes = (width * bits / 8 + 3) / 4 * 4;
    const u64 rows = static_cast<u64>(height);
    if (layout->pixelOffset > bytes.size() || rowBytes * rows > bytes.size() - layout->pixelOffset)
        return std::nullopt;

    std::optional<DecodedImage> decoded =
        MakeDecodedImage(static_cast<i32>(width), static_cast<i32>(rows));
    if (!decoded) return std::nullopt;
    const std::size_t bytesPerPixel = bits / 8u;
    for (u64 y = 0; y < rows; ++y) {
        const u64 fileRow = topDown ? y : rows - 1 - y;
        const std::size_t rowStart =
            layout->pixelOffset + static_cast<std::size_t>(fileRow * rowBytes);
        u8* out = decoded->rgb.data() + y * width * 3;
        for (u64 x = 0; x < width; ++x, out += 3) {
            const std::size_t at = rowStart + static_cast<std::size_t>(x) * bytesPerPixel;
            if (bits == 8) {
                const u32 index = bytes[at];
                // An index past the palette is a malformed file.
                if (index >= paletteEntries) return std::nullopt;
                out[0] = palette[index * 3];
                out[1] = palette[index * 3 + 1];
                out[2] = palette[index * 3 + 2];
            } else {
                out[0] = bytes[at + 2];
                out[1] = bytes[at + 1];
                out[2] = bytes[at];
            }
        }
    }
    return decoded;
}

}  // namespace mv::platform
