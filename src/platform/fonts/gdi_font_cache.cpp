#include "platform/fonts/gdi_font_cache.h"

#include FT_SIZES_H

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/fonts/font_registry.h"
#include "platform/fonts/gdi_font_files.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"

namespace mv::platform {
namespace {

constexpr i32 kLargestEm = 1024;

// The em in pixels of a font of `height` (see Font) drawn with a face whose cell (ascender plus
// descender) spans `cellUnits` of its `unitsPerEm` design units.
i32 EmPixels(i32 height, i64 unitsPerEm, i64 cellUnits) {
    i64 em = kDefaultFontEm;
    if (height < 0) {
        em = -i64{height};
    } else if (height > 0 && cellUnits > 0) {
        em = (i64{height} * unitsPerEm + cellUnits / 2) / cellUnits;
    } else if (height > 0) {
        em = height;
    }
    return static_cast<i32>(std::clamp<i64>(em, 1, kLargestEm));
}

class FontCache {
public:
    FontCache() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    ~FontCache() {
        for (const auto& [path, face] : faces_) {
            if (face != nullptr) FT_Done_Face(face);
        }
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool Use(const Font& font, const FontFaceUse& use) {
        const LockGuard lock(mutex_);
        FT_Face face = AddedFace(font.faceName);
        if (face == nullptr) face = Face(font.weight >= kLightestBoldWeight, font.italic);
        if (face == nullptr || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) return false;
        const i64 ascender = face->ascender;
        const i64 descender = -i64{face->descender};
        const i32 em = EmPixels(font.height, face->units_per_EM, ascender + descender);
        if (!Activate(face, em)) return false;
        FT_Set_Transform(face, nullptr, nullptr);
        // Rounded as the device rounds its fonts' measures, so that a cell height asked for is
        // met within a pixel.
        const auto pixels = [&](i64 units) {
            return static_cast<i32>((units * em + face->units_per_EM / 2) / face->units_per_EM);
        };
        use(face,
            FontSize{em, pixels(std::max<i64>(ascender, 0)), pixels(std::max<i64>(descender, 0))},
            glyphs_);
        return true;
    }

    void Forget(const std::filesystem::path& file) {
        const LockGuard lock(mutex_);
        const auto entry = faces_.find(file.string());
        if (entry == faces_.end()) return;
        if (FT_Face face = entry->second; face != nullptr) {
            // Closing the face ends its sizes too.
            std::erase_if(sizes_, [face](const auto& size) { return size.first.first == face; });
            glyphs_.Forget(face);
            FT_Done_Face(face);
        }
        faces_.erase(entry);
    }

private:
    // The face of the file added for the family `faceName`; null when none is or it cannot be
    // opened, so that DejaVu Sans stands in for it.
    FT_Face AddedFace(std::u16string_view faceName) REQUIRES(mutex_) {
        const std::optional<std::filesystem::path> file = AddedFontFile(faceName);
        return file ? Open(*file) : nullptr;
    }

    // The face of a style, opened on first use; null when it cannot be.
    FT_Face Face(bool bold, bool italic) REQUIRES(mutex_) {
        std::optional<std::filesystem::path>& file = files_[Style(bold, italic)];
        if (!file) file = FindFontFile(bold, italic).value_or(std::filesystem::path());
        if (file->empty()) return nullptr;
        return Open(*file);
    }

    // The first face of the file, opened once; null when it cannot be.
    FT_Face Open(const std::filesystem::path& file) REQUIRES(mutex_) {
        if (library_ == nullptr) return nullptr;
        const auto [entry, added] = faces_.try_emplace(file.string(), nullptr);
        if (added && FT_New_Face(library_, file.c_str(), 0, &entry->second) != 0) {
            entry->second = nullptr;
        }
        return entry->second;
    }

    // Makes the size of `em` pixels the face's current one, creating it the first time.
    bool Activate(FT_Face face, i32 em) REQUIRES(mutex_) {
        const auto [entry, added] = sizes_.try_emplace(std::pair(face, em), nullptr);
        if (added) {
            FT_Size size = nullptr;
            if (FT_New_Size(face, &size) != 0) {
                sizes_.erase(entry);
                return false;
            }
            if (FT_Activate_Size(size) != 0 ||
                FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) {
                FT_Done_Size(size);
                sizes_.erase(entry);
                return false;
            }
            entry->second = size;
            return true;
        }
        return FT_Activate_Size(entry->second) == 0;
    }

    static std::size_t Style(bool bold, bool italic) { return (bold ? 2 : 0) + (italic ? 1 : 0); }

    // FreeType's objects are not to be used by two threads at once.
    Mutex mutex_;
    FT_Library library_ GUARDED_BY(mutex_) = nullptr;
    // Per style: not looked up yet, or the file found (empty when none was).
    std::optional<std::filesystem::path> files_[4] GUARDED_BY(mutex_);
    std::map<std::string, FT_Face> faces_ GUARDED_BY(mutex_);
    std::map<std::pair<FT_Face, i32>, FT_Size> sizes_ GUARDED_BY(mutex_);
    GlyphCache glyphs_ GUARDED_BY(mutex_);
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

}  // namespace

bool WithFontFace(const Font& font, const FontFaceUse& use) {
    return Cache().Use(font, use);
}

void ForgetFontFile(const std::filesystem::path& file) {
    Cache().Forget(file);
}

}  // namespace mv::platform
