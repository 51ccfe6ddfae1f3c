#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "classic/fonts/font_system.h"
#include "core/map/support/alloc.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::classic {

// The symbol font families, in the order in which the start-up check goes through them. The
// file of each is named after it in lower case with ".ttf".
inline constexpr std::array<std::u16string_view, 8> kSymbolFontFaces = {
    u"S52-7", u"S52-6", u"S52-5", u"S52-4", u"S52-3", u"S52-2", u"S52-1", u"Planum01"};

// Room for a font file's path in UTF-16 units, its closing zero included.
inline constexpr std::size_t kFontPathRoom = 260;

// The font folder as kept: the folder given, with a separator at its end when it has none.
std::u16string FontFolderWithSeparator(std::u16string_view folder);

// The file of `face` in `folder` (which ends with a separator): the folder as it is, then the
// face's name in lower case and ".ttf". Only the file's name is lower-cased, since a folder
// with capitals is another folder here. Nothing when the path does not fit kFontPathRoom.
std::optional<std::u16string> SymbolFontPath(std::u16string_view folder, std::u16string_view face);

using FontPath = std::basic_string<char16_t, std::char_traits<char16_t>, EngineAllocator<char16_t>>;

// The symbol fonts that the window context adds for its life: each family missing from the
// system is added from its file in the font folder, and exactly those files are taken back,
// the last added first, when this is destroyed. Families the system knew before are neither
// added nor taken back.
class SymbolFonts {
public:
    explicit SymbolFonts(FontSystem& system = SystemFonts());
    ~SymbolFonts();
    SymbolFonts(const SymbolFonts&) = delete;
    SymbolFonts& operator=(const SymbolFonts&) = delete;

    void SetFontFolder(std::u16string_view folder);
    const std::u16string& FontFolder() const { return folder_; }

    // Sets the folder, then checks the families of kSymbolFontFaces in order, all on one
    // context of the screen's kind.
    void CheckSymbolFonts(std::u16string_view folder);

    // Adds the file of `face` when the system does not know the family; on a context of its own
    // when `dc` is null.
    void CheckSymbolFont(std::u16string_view face, platform::HDC dc = nullptr);

    // Adds the file of `face` from the font folder and keeps its path; answers what the system
    // answered, 0 when the path does not fit or cannot be kept (the font is then taken back
    // at once, so that nothing stays added that would not be taken back at the end).
    i32 LoadSymbolFonts(std::u16string_view face);

    // The paths of the fonts added, in the order they were added.
    std::span<const FontPath> LoadedFonts() const { return loaded_; }

private:
    FontSystem& system_;
    std::u16string folder_;
    EngineVector<FontPath> loaded_{MV_ALLOC_TAG};
};

}  // namespace mv::classic
