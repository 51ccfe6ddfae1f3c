#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // Reads every "langlist" of the document into the layout lists.
    StatusCode LoadLangList(TinyXMLDocument* document);
    // Reads the "translit" element of the document into the transliteration table.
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
    std::unordered_map<char16_t, std::u16string> transliteration_;
    // Lists by lower-cased name.
    std::map<std::u16string, std::vector<KeyboardLayout>> layoutLists_;
    std::vector<std::unique_ptr<TinyXMLDocument>> documents_;
    KeyMapBuilder keyMapBuilder_;
};

}  // namespace mv
