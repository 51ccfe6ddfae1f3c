#include "platform/fonts/font_file_families.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>

namespace mv::platform {
namespace {

// A FreeType library of the caller's own: the font cache's is only to be used under its lock.
class FontLibrary {
public:
    FontLibrary() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    ~FontLibrary() {
        if (library_ != nullptr) FT_Done_FreeType(library_);
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FT_Library Get() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

class OpenedFace {
public:
    OpenedFace(FT_Library library, const std::filesystem::path& file, FT_Long index) {
        if (FT_New_Face(library, file.c_str(), index, &face_) != 0) face_ = nullptr;
    }
    ~OpenedFace() {
        if (face_ != nullptr) FT_Done_Face(face_);
    }
    OpenedFace(const OpenedFace&) = delete;
    OpenedFace& operator=(const OpenedFace&) = delete;

    FT_Face Get() const { return face_; }

private:
    FT_Face face_ = nullptr;
};

// Windows names are UTF-16 big-endian (an odd last byte is dropped); Macintosh names are read
// as Latin-1, which their ASCII family names are.
std::u16string DecodeName(const FT_SfntName& name) {
    std::u16string text;
    if (name.string == nullptr) return text;
    if (name.platform_id == TT_PLATFORM_MICROSOFT) {
        for (FT_UInt i = 0; i + 1 < name.string_len; i += 2)
            text.push_back(static_cast<char16_t>((name.string[i] << 8) | name.string[i + 1]));
    } else {
        for (FT_UInt i = 0; i < name.string_len; ++i)
            text.push_back(static_cast<char16_t>(name.string[i]));
    }
    return text;
}

// Name 1, preferring the Windows one; FreeType's family name when the table has neither.
std::u16string FamilyName(FT_Face face) {
    std::u16string fallback;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_FONT_FAMILY) {
            continue;
        }
        if (name.platform_id == TT_PLATFORM_MICROSOFT) {
            std::u16string text = DecodeName(name);
            if (!text.empty()) return text;
        } else if (name.platform_id == TT_PLATFORM_MACINTOSH && fallback.empty()) {
            fallback = DecodeName(name);
        }
    }
    if (fallback.empty() && face->family_name != nullptr) {
        for (const char* c = face->family_name; *c != '\0'; ++c)
            fallback.push_back(static_cast<unsigned char>(*c));
    }
    return fallback;
}

}  // namespace

std::vector<std::u16string> ReadFontFamilies(const std::filesystem::path& file) {
    std::vector<std::u16string> families;
    const FontLibrary library;
    if (library.Get() == nullptr) return families;
    FT_Long faces = 1;
    for (FT_Long index = 0; index < faces; ++index) {
        const OpenedFace face(library.Get(), file, index);
        if (face.Get() == nullptr) {
            if (index == 0) return families;
            continue;
        }
        if (index == 0) faces = std::clamp<FT_Long>(face.Get()->num_faces, 1, kMostFacesInFontFile);
        if (!FT_IS_SCALABLE(face.Get())) continue;
        std::u16string family = FamilyName(face.Get());
        if (!family.empty()) families.push_back(std::move(family));
    }
    return families;
}

}  // namespace mv::platform
