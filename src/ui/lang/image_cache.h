#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/draw/memory_bitmap.h"

namespace mv {

// What the packs offer under one key: the files of the pressed and the normal look.
struct ImageCacheEntry {
    // False for an entry that a lookup of a key nobody registered left behind.
    bool present = false;
    std::u16string key;
    std::filesystem::path pressedFile;
    std::filesystem::path normalFile;
};

// The registry of the skin images of the language packs and the cache of the bitmaps made from
// them: icons by name, pack and look, and button backgrounds stretched to a control's size
// without distorting their borders. Bitmaps are loaded on first use and owned here until Clear;
// callers select them but never keep them past it. User-interface thread only.
class ImageCache {
public:
    using Loader =
        std::function<std::optional<platform::MemoryBitmap>(const std::filesystem::path& file)>;
    using Registrations = std::map<std::u16string, ImageCacheEntry, std::less<>>;

    // `loader` reads an image file (the shell's loader unless a test gives another).
    explicit ImageCache(Loader loader = {});
    virtual ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    static ImageCache& Instance();

    void RegisterImageFile(std::u16string_view key, const std::filesystem::path& file);
    // A later registration of a key replaces the entry; a bitmap already made for it stays.
    void RegisterImageFilePair(std::u16string_view key, const std::filesystem::path& pressedFile,
                               const std::filesystem::path& normalFile);
    // The registration of `key` (lower-cased); a missing key is added as not present.
    const ImageCacheEntry& FindEntry(std::u16string_view key);

    // The image `name` ('@' keys translated) in the look `pressed`, with `suffix` ("text" for
    // "name_up_text") and of `pack` unless the name names its own; null when no such image is
    // registered or its file does not load. Empty suffix and pack mean none.
    virtual platform::MemoryBitmap* GetBitmap(std::u16string_view name, std::u16string_view suffix,
                                              std::u16string_view pack, bool pressed);
    // The background of `skinClass` ("button_up_CLASS" of the shared pack) stretched to
    // `width` x `height`: its corners as they are, its middle row and column along the edges and
    // its middle pixel over the rest; one bitmap per size, class and look. `memoryDc` is drawn
    // with and left as it was. Null without `dc`, a class, a skin or room for the bitmap.
    platform::MemoryBitmap* GetButtonBitmap(i32 width, i32 height, std::u16string_view skinClass,
                                            platform::HDC dc, platform::HDC memoryDc, bool pressed);

    // Destroys every bitmap and forgets every registration.
    void Clear();

    const Registrations& GetRegistrations() const { return registrations_; }

    // The key under which GetBitmap stores and looks up what it is asked for.
    static std::u16string BitmapKey(std::u16string_view name, std::u16string_view suffix,
                                    std::u16string_view pack, bool pressed);
    // The key of a stretched background; letter case as given.
    static std::u16string ButtonKey(std::u16string_view skinClass, i32 width, i32 height,
                                    bool pressed);

private:
    platform::MemoryBitmap* StretchButton(platform::MemoryBitmap& skin, std::u16string key,
                                          i32 width, i32 height, platform::HDC dc,
                                          platform::HDC memoryDc);

    Loader loader_;
    Registrations registrations_;
    // By value: a map never moves its elements, so the bitmaps handed out stay where they are.
    std::map<std::u16string, platform::MemoryBitmap, std::less<>> bitmaps_;
};

}  // namespace mv
