#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/images/decoded_image.h"

namespace mv::platform {
namespace {

// What giflib reads from: the file's bytes and how far it has come. A read past the end gives
// fewer bytes than asked for, which giflib takes for a cut file.
struct GifSource {
    std::span<const u8> bytes;
    std::size_t at = 0;
};

int ReadGifBytes(GifFileType* gif, GifByteType* into, int wanted) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    if (wanted <= 0) return 0;
    const std::size_t count =
        std::min(static_cast<std::size_t>(wanted), source->bytes.size() - source->at);
    std::memcpy(into, source->bytes.data() + source->at, count);
    source->at += count;
    return static_cast<int>(count);
}

class GifReader {
public:
    explicit GifReader(GifSource& source) {
        int error = 0;
        gif_ = DGifOpen(&source, ReadGifBytes, &error);
    }
    ~GifReader() {
        int error = 0;
        if (gif_ != nullptr) DGifCloseFile(gif_, &error);
    }
    GifReader(const GifReader&) = delete;
    GifReader& operator=(const GifReader&) = delete;

    GifFileType* Get() const { return gif_; }

private:
    GifFileType* gif_ = nullptr;
};

// The transparent index of a graphic control extension; the last one before an image is its own.
// Other extensions are skipped block by block.
bool ReadExtension(GifFileType* gif, int& transparentIndex) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
        GraphicsControlBlock control{};
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparentIndex = control.TransparentColor;
    }
    while (block != nullptr) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    }
    return true;
}

// The rows of an image in the order its file stores them: interlaced images in four passes.
std::vector<i32> StoredRowOrder(i32 height, bool interlaced) {
    std::vector<i32> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (i32 y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr i32 kPassStart[] = {0, 4, 2, 1};
    constexpr i32 kPassStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (i32 y = kPassStart[pass]; y < height; y += kPassStep[pass])
            rows.push_back(y);
    }
    return rows;
}

// Decodes the frame whose descriptor was just read onto `canvas`, clipped to it; false when the
// frame is malformed, has no colours or uses an index its colour map lacks.
bool DrawFrame(GifFileType* gif, int transparentIndex, DecodedImage& canvas) {
    const GifImageDesc& frame = gif->Image;
    if (!ImageSidesAllowed(frame.Width, frame.Height)) return false;
    const ColorMapObject* colours = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (colours == nullptr || colours->Colors == nullptr || colours->ColorCount <= 0) return false;
    std::vector<GifPixelType> line;
    try {
        line.resize(static_cast<std::size_t>(frame.Width));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (const i32 y : StoredRowOrder(frame.Height, frame.Interlace)) {
        if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) return false;
        const i64 canvasY = static_cast<i64>(frame.Top) + y;
        for (i32 x = 0; x < frame.Width; ++x) {
            const int index = line[static_cast<std::size_t>(x)];
            if (index >= colours->ColorCount) return false;
            const i64 canvasX = static_cast<i64>(frame.Left) + x;
            if (index == transparentIndex || canvasY >= canvas.height || canvasX >= canvas.width)
                continue;
            u8* out = canvas.rgb.data() + (canvasY * canvas.width + canvasX) * 3;
            out[0] = colours->Colors[index].Red;
            out[1] = colours->Colors[index].Green;
            out[2] = colours->Colors[index].Blue;
        }
    }
    return true;
}

}  // namespace

std::optional<DecodedImage> DecodeGif(std::span<const u8> bytes) {
    if (bytes.empty() || bytes.size() > kLargestImageFileBytes) return std::nullopt;
    GifSource source{bytes};
    const GifReader reader(source);
    GifFileType* gif = reader.Get();
    if (gif == nullptr) return std::nullopt;
    // The canvas's sides are checked before its memory is taken, and each frame's before its
    // line is: a few bytes may claim any size up to 65535 by 65535.
    std::optional<DecodedImage> canvas = MakeDecodedImage(gif->SWidth, gif->SHeight);
    if (!canvas) return std::nullopt;
    // What no frame covers is transparent.
    for (std::size_t i = 0; i < canvas->rgb.size(); i += 3) {
        canvas->rgb[i] = kKeyRed;
        canvas->rgb[i + 1] = kKeyGreen;
        canvas->rgb[i + 2] = kKeyBlue;
    }
    int transparentIndex = NO_TRANSPARENT_COLOR;
    // A skin is a still picture: an animation shows its first frame.
    while (true) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) == GIF_ERROR) return std::nullopt;
        switch (record) {
            case EXTENSION_RECORD_TYPE:
                if (!ReadExtension(gif, transparentIndex)) return std::nullopt;
                break;
            case IMAGE_DESC_RECORD_TYPE:
                if (DGifGetImageDesc(gif) == GIF_ERROR) return std::nullopt;
                if (!DrawFrame(gif, transparentIndex, *canvas)) return std::nullopt;
                return canvas;
            default:
                // The trailer, or anything else, before any frame: no picture.
                return std::nullopt;
        }
    }
}

}  // namespace mv::platform
