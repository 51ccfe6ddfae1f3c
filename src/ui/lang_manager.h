#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/map/alloc.h"
#include "platform/int_types.h"
#include "ui/property_bag.h"
#include "ui/status_codes.h"

namespace mv {

class TinyXMLDocument;

// One "lang" element of a layout list: a keyboard layout, named by its "kbd" property.
struct KeyboardLayout {
    i32 id = 0;
    PropertyBag properties;
};

// The language manager: the texts, keyboard layouts and transliteration of the language packs.
// One for the whole program.
class LangManager {
public:
    LangManager();
    ~LangManager();
    LangManager(const LangManager&) = delete;
    LangManager& operator=(const LangManager&) = delete;

    static LangManager& Instance();

    // Writes `text` with every character of the transliteration table replaced by its
    // replacement, at most `capacity` units; false when the text does not fit.
    bool Transliterate(std::u16string_view text, std::u16string& out, std::size_t capacity) const;

    // The replacement of one character; the language packs fill the table.
    void SetTransliteration(char16_t from, std::u16string to);

    // Parses a pack file and takes it in (LoadDocument): 0, or the code of the failing step; a
    // document that fails to load is not kept.
    StatusCode LoadPackFile(const std::filesystem::path& path);
    // Takes in a parsed pack document: its layout lists, its transliteration and, through the
    // key-map builder, the keys of its keyboard menus. 0, or the first failing step's code.
    StatusCode LoadDocument(TinyXMLDocument* document);
    // Reads every "langlist" of the document into the layout lists: 0, kStatusNoPointer for no
    // document, kStatusOutOfMemory, or the code of the failing XML step. What was read before a
    // failure stays.
    StatusCode LoadLangList(TinyXMLDocument* document);
    // Reads the "translit" element of the document, when there is one, into the transliteration
    // table; the codes as LoadLangList.
    StatusCode LoadTranslit(TinyXMLDocument* document);

    // The properties of the first layout, lists in key order and layouts in order, whose "kbd"
    // equals `name` ignoring letter case; null when none.
    PropertyBag* FindLayout(std::u16string_view name);
    bool HasLayout(std::u16string_view name) { return FindLayout(name) != nullptr; }

    // The search's T9 key map learns from every pack document taken in once this is set.
    using KeyMapBuilder = std::function<StatusCode(TinyXMLDocument* document)>;
    void SetKeyMapBuilder(KeyMapBuilder builder) { keyMapBuilder_ = std::move(builder); }

    // Drops every layout list and pack document.
    void Unload();

    // Loads the XML files of every pack folder under `LangPack` of the program folder (folders
    // whose names begin with '.' are passed by), in name order.
    void ScanLangPacks();

private:
    // The tables grow with the packs, so their memory comes from the engine's allocator and a
    // refusal ends the loader that met it. A list never moves its layouts as it grows.
    using LayoutList = std::deque<KeyboardLayout, EngineAllocator<KeyboardLayout>>;

    std::unordered_map<char16_t, std::u16string, std::hash<char16_t>, std::equal_to<>,
                       EngineAllocator<std::pair<const char16_t, std::u16string>>>
        transliteration_{MV_ALLOC_TAG};
    // Lists by lower-cased name.
    std::map<std::u16string, LayoutList, std::less<>,
             EngineAllocator<std::pair<const std::u16string, LayoutList>>>
        layoutLists_{MV_ALLOC_TAG};
    std::vector<std::unique_ptr<TinyXMLDocument>> documents_;
    KeyMapBuilder keyMapBuilder_;
};

}  // namespace mv
