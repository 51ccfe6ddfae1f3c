#include "ui/lang/image_cache.h"

#include <string>

#include "platform/draw/gdi_blit.h"
#include "platform/images/image_file.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

constexpr std::u16string_view kSharedPackPrefix = u"general:";

std::u16string LowerCased(std::u16string text) {
    platform::LowerCaseInPlace(text);
    return text;
}

// The nine pieces of a skin of odd sides laid over a background of width x height: corners as
// they are, the middle column and row stretched along the edges, the middle pixel over the rest.
void DrawNinePieces(platform::HDC target, platform::HDC source, i32 skinWidth, i32 skinHeight,
                    i32 width, i32 height) {
    using platform::BitBlt;
    using platform::StretchBlt;
    const i32 cx = (skinWidth - 1) / 2;
    const i32 cy = (skinHeight - 1) / 2;
    // A cell smaller than the skin's corners has no room for edges: the whole skin is shrunk.
    if (width < 2 * cx + 1 || height < 2 * cy + 1) {
        StretchBlt(target, 0, 0, width, height, source, 0, 0, skinWidth, skinHeight);
        return;
    }
    const i32 middleWidth = width - 2 * cx;
    const i32 middleHeight = height - 2 * cy;
    BitBlt(target, 0, 0, cx, cy, source, 0, 0);
    BitBlt(target, width - cx, 0, cx, cy, source, cx + 1, 0);
    BitBlt(target, 0, height - cy, cx, cy, source, 0, cy + 1);
    BitBlt(target, width - cx, height - cy, cx, cy, source, cx + 1, cy + 1);
    StretchBlt(target, cx, 0, middleWidth, cy, source, cx, 0, 1, cy);
    StretchBlt(target, cx, height - cy, middleWidth, cy, source, cx, cy + 1, 1, cy);
    StretchBlt(target, 0, cy, cx, middleHeight, source, 0, cy, cx, 1);
    StretchBlt(target, width - cx, cy, cx, middleHeight, source, cx + 1, cy, cx, 1);
    StretchBlt(target, cx, cy, middleWidth, middleHeight, source, cx, cy, 1, 1);
}

}  // namespace

ImageCache::ImageCache(Loader loader) : loader_(std::move(loader)) {
    if (!loader_) loader_ = platform::ReadImageFile;
}

ImageCache::~ImageCache() = default;

ImageCache& ImageCache::Instance() {
    static ImageCache cache;
    return cache;
}

void ImageCache::RegisterImageFile(std::u16string_view key, const std::filesystem::path& file) {
    RegisterImageFilePair(key, file, file);
}

void ImageCache::RegisterImageFilePair(std::u16string_view key,
                                       const std::filesystem::path& pressedFile,
                                       const std::filesystem::path& normalFile) {
    registrations_[LowerCased(std::u16string(key))] =
        ImageCacheEntry{true, std::u16string(key), pressedFile, normalFile};
}

const ImageCacheEntry& ImageCache::FindEntry(std::u16string_view key) {
    std::u16string lowered = LowerCased(std::u16string(key));
    const auto [entry, added] = registrations_.try_emplace(lowered);
    if (added) entry->second.key = std::move(lowered);
    return entry->second;
}

std::u16string ImageCache::BitmapKey(std::u16string_view name, std::u16string_view suffix,
                                     std::u16string_view pack, bool pressed) {
    std::u16string key(name.starts_with(u'@') ? LangManager::Instance().Translate(name) : name);
    if (!suffix.empty()) key += (pressed ? u"_down_" : u"_up_") + std::u16string(suffix);
    if (key.find(u':') != std::u16string::npos) {
        if (key.size() >= kSharedPackPrefix.size() &&
            platform::EqualIgnoringCase(
                std::u16string_view(key).substr(0, kSharedPackPrefix.size()), kSharedPackPrefix))
            key.erase(0, kSharedPackPrefix.size());
    } else if (!pack.empty()) {
        key = std::u16string(pack) + u":" + key;
    }
    return LowerCased(std::move(key));
}

std::u16string ImageCache::ButtonKey(std::u16string_view skinClass, i32 width, i32 height,
                                     bool pressed) {
    return std::u16string(skinClass) + u"_" + platform::Utf8ToUtf16(std::to_string(width)) + u"x" +
           platform::Utf8ToUtf16(std::to_string(height)) + (pressed ? u"_1" : u"_0");
}

platform::MemoryBitmap* ImageCache::GetBitmap(std::u16string_view name, std::u16string_view suffix,
                                              std::u16string_view pack, bool pressed) {
    std::u16string key = BitmapKey(name, suffix, pack, pressed);
    if (const auto stored = bitmaps_.find(key); stored != bitmaps_.end()) return &stored->second;
    const ImageCacheEntry& entry = FindEntry(key);
    if (!entry.present) return nullptr;
    std::optional<platform::MemoryBitmap> loaded =
        loader_(pressed ? entry.pressedFile : entry.normalFile);
    if (!loaded) return nullptr;
    return &bitmaps_.emplace(std::move(key), std::move(*loaded)).first->second;
}

platform::MemoryBitmap* ImageCache::GetButtonBitmap(i32 width, i32 height,
                                                    std::u16string_view skinClass, platform::HDC dc,
                                                    platform::HDC memoryDc, bool pressed) {
    if (dc == nullptr || skinClass.empty() || width <= 0 || height <= 0) return nullptr;
    std::u16string key = ButtonKey(skinClass, width, height, pressed);
    if (const auto stored = bitmaps_.find(key); stored != bitmaps_.end()) return &stored->second;
    platform::MemoryBitmap* skin = GetBitmap(u"button", skinClass, {}, pressed);
    if (skin == nullptr) return nullptr;
    return StretchButton(*skin, std::move(key), width, height, dc, memoryDc);
}

platform::MemoryBitmap* ImageCache::StretchButton(platform::MemoryBitmap& skin, std::u16string key,
                                                  i32 width, i32 height, platform::HDC dc,
                                                  platform::HDC memoryDc) {
    std::optional<platform::MemoryBitmap> made =
        platform::CreateCompatibleBitmap(dc, width, height);
    if (!made) return nullptr;
    platform::MemoryBitmap& background =
        bitmaps_.insert_or_assign(std::move(key), std::move(*made)).first->second;

    const std::unique_ptr<platform::DeviceContext> ownTarget =
        memoryDc == nullptr ? platform::CreateCompatibleDC(dc) : nullptr;
    platform::HDC target = memoryDc != nullptr ? memoryDc : ownTarget.get();
    const std::unique_ptr<platform::DeviceContext> source = platform::CreateCompatibleDC(dc);
    source->SelectBitmap(skin.Get());
    platform::Bitmap16* const previous = target->SelectBitmap(background.Get());
    DrawNinePieces(target, source.get(), skin.Width(), skin.Height(), width, height);
    target->SelectBitmap(previous);
    return &background;
}

void ImageCache::Clear() {
    bitmaps_.clear();
    registrations_.clear();
}

}  // namespace mv
