#include "classic/fonts/symbol_fonts.h"

#include <memory>
#include <new>

#include "platform/draw/memory_bitmap.h"
#include "platform/text/text_case.h"

namespace mv::classic {
namespace {

// The list grows by this many paths at a time.
constexpr std::size_t kLoadedFontsStep = 8;

bool EndsWithSeparator(std::u16string_view folder) {
    return !folder.empty() && (folder.back() == u'/' || folder.back() == u'\\');
}

}  // namespace

std::u16string FontFolderWithSeparator(std::u16string_view folder) {
    std::u16string kept(folder);
    if (!kept.empty() && !EndsWithSeparator(kept)) kept.push_back(u'/');
    return kept;
}

std::optional<std::u16string> SymbolFontPath(std::u16string_view folder, std::u16string_view face) {
    constexpr std::u16string_view kExtension = u".ttf";
    if (folder.size() + face.size() + kExtension.size() >= kFontPathRoom) return std::nullopt;
    std::u16string path(folder);
    std::u16string file = std::u16string(face) + std::u16string(kExtension);
    platform::LowerCaseInPlace(file);
    return path + file;
}

SymbolFonts::SymbolFonts(FontSystem& system) : system_(system) {}

SymbolFonts::~SymbolFonts() {
    for (auto path = loaded_.rbegin(); path != loaded_.rend(); ++path)
        system_.RemoveFontResource(*path);
}

void SymbolFonts::SetFontFolder(std::u16string_view folder) {
    folder_ = FontFolderWithSeparator(folder);
}

void SymbolFonts::CheckSymbolFonts(std::u16string_view folder) {
    SetFontFolder(folder);
    const std::unique_ptr<platform::DeviceContext> screen = platform::CreateCompatibleDC(nullptr);
    for (const std::u16string_view face : kSymbolFontFaces)
        CheckSymbolFont(face, screen.get());
}

void SymbolFonts::CheckSymbolFont(std::u16string_view face, platform::HDC dc) {
    std::unique_ptr<platform::DeviceContext> own;
    if (dc == nullptr) {
        own = platform::CreateCompatibleDC(nullptr);
        dc = own.get();
    }
    if (!system_.IsFamilyKnown(dc, face)) LoadSymbolFonts(face);
}

i32 SymbolFonts::LoadSymbolFonts(std::u16string_view face) {
    const std::optional<std::u16string> path = SymbolFontPath(folder_, face);
    if (!path) return 0;
    const i32 added = system_.AddFontResource(*path);
    if (added == 0) return 0;
    const bool full = loaded_.size() == loaded_.capacity();
    bool kept = !full || ReserveOrRefuse(loaded_, loaded_.size() + kLoadedFontsStep);
    if (kept) {
        try {
            loaded_.emplace_back(path->begin(), path->end());
        } catch (const std::bad_alloc&) {
            kept = false;
        }
    }
    if (!kept) {
        system_.RemoveFontResource(*path);
        return 0;
    }
    return added;
}

}  // namespace mv::classic
