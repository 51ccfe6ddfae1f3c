#include "platform/fonts/gdi_glyph_cache.h"

#include <algorithm>
#include <utility>

namespace mv::platform {
namespace {

// Enough for the texts of several screens in a few faces and sizes; a big glyph weighs what it
// covers, so the bytes bound too.
constexpr std::size_t kMostAdvances = 16384;
constexpr std::size_t kMostImages = 4096;
constexpr std::size_t kMostImageBytes = std::size_t{8} << 20;

constexpr FT_Fixed kOne = 0x10000;

// A copy of the slot's bitmap; without pixels when it is not one of 8-bit coverage (which draws
// nothing).
GlyphImage CopyImage(const FT_GlyphSlot slot) {
    GlyphImage image;
    image.left = slot->bitmap_left;
    image.top = slot->bitmap_top;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0 || bitmap.buffer == nullptr) {
        return image;
    }
    image.width = static_cast<i32>(bitmap.width);
    image.rows = static_cast<i32>(bitmap.rows);
    const std::size_t width = bitmap.width;
    image.coverage.resize(width * bitmap.rows);
    for (std::size_t row = 0; row < bitmap.rows; ++row) {
        const u8* from = bitmap.buffer + row * static_cast<std::size_t>(bitmap.pitch);
        std::copy(from, from + width, image.coverage.begin() + row * width);
    }
    return image;
}

}  // namespace

i32 GlyphCache::Advance(FT_Face face, i32 em, FT_UInt glyph) {
    const AdvanceKey key{reinterpret_cast<FaceAddress>(face), em, glyph};
    if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
    FT_Set_Transform(face, nullptr, nullptr);
    i32 advance = 0;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0) {
        advance = static_cast<i32>((i64{face->glyph->advance.x} + 32) >> 6);
    }
    if (advances_.size() >= kMostAdvances) advances_.clear();
    advances_.emplace(key, advance);
    return advance;
}

const GlyphImage* GlyphCache::Render(FT_Face face, i32 em, FT_UInt glyph, const FT_Matrix* turn,
                                     FT_Vector shift) {
    const FT_Matrix factors = turn != nullptr ? *turn : FT_Matrix{kOne, 0, 0, kOne};
    const ImageKey key{reinterpret_cast<FaceAddress>(face),
                       em,
                       glyph,
                       factors.xx,
                       factors.xy,
                       factors.yx,
                       factors.yy,
                       shift.x,
                       shift.y};
    if (const auto found = images_.find(key); found != images_.end()) return &found->second;
    FT_Matrix matrix = factors;
    FT_Set_Transform(face, turn != nullptr ? &matrix : nullptr, &shift);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0) return nullptr;
    GlyphImage image = CopyImage(face->glyph);
    if (images_.size() >= kMostImages || imageBytes_ + image.coverage.size() > kMostImageBytes) {
        images_.clear();
        imageBytes_ = 0;
    }
    imageBytes_ += image.coverage.size();
    return &images_.emplace(key, std::move(image)).first->second;
}

void GlyphCache::Forget(FT_Face face) {
    const FaceAddress address = reinterpret_cast<FaceAddress>(face);
    std::erase_if(advances_,
                  [address](const auto& entry) { return std::get<0>(entry.first) == address; });
    std::erase_if(images_, [&](const auto& entry) {
        if (std::get<0>(entry.first) != address) return false;
        imageBytes_ -= entry.second.coverage.size();
        return true;
    });
}

}  // namespace mv::platform
