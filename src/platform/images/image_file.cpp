#include "platform/images/image_file.h"

#include <cstring>
#include <string>

#include "platform/draw/bitmap_pixels.h"
#include "platform/files/error_log_file.h"
#include "platform/files/whole_file.h"
#include "platform/images/decoded_image.h"

namespace mv::platform {
namespace {

constexpr u8 kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr u8 kGifSignature[] = {'G', 'I', 'F', '8'};

bool StartsWith(std::span<const u8> bytes, std::span<const u8> signature) {
    return bytes.size() >= signature.size() &&
           std::memcmp(bytes.data(), signature.data(), signature.size()) == 0;
}

std::optional<MemoryBitmap> ToScreenBitmap(const DecodedImage& image) {
    std::optional<MemoryBitmap> bitmap = CreateCompatibleBitmap(nullptr, image.width, image.height);
    if (!bitmap) return std::nullopt;
    const BitmapChannels channels(bitmap->Pixels());
    u16* pixel = bitmap->Get()->pixels;
    for (std::size_t i = 0; i < image.rgb.size(); i += 3)
        *pixel++ = channels.ToPixel(RgbColour(image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]));
    return bitmap;
}

}  // namespace

std::optional<MemoryBitmap> DecodeImageFile(std::span<const u8> bytes) {
    std::optional<DecodedImage> image;
    if (StartsWith(bytes, kPngSignature))
        image = DecodePng(bytes);
    else if (StartsWith(bytes, kGifSignature))
        image = DecodeGif(bytes);
    else if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        image = DecodeBmp(bytes);
    if (!image) return std::nullopt;
    return ToScreenBitmap(*image);
}

std::optional<MemoryBitmap> ReadImageFile(const std::filesystem::path& path) {
    const std::optional<std::vector<u8>> bytes = ReadRegularFile(path, kLargestImageFileBytes);
    std::optional<MemoryBitmap> bitmap;
    if (bytes) bitmap = DecodeImageFile(*bytes);
    if (!bitmap) AppendErrorLogLine("image refused: " + path.string());
    return bitmap;
}

}  // namespace mv::platform
