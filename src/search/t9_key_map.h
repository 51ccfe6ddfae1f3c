#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/map/support/alloc.h"
#include "ui/xml/status_codes.h"

namespace mv {

class TinyXMLDocument;

// The process-wide table from a character to the phone key that types it, learnt from the
// keyboard menus of the language packs: an item "2abc" of a known layout maps '2', 'a', 'b' and
// 'c' to '2'.
class T9KeyMap {
public:
    // Learns the keys of every "kbd" menu of `document` whose name is a loaded keyboard layout:
    // 0, kStatusNoPointer for no document, or the code of a failing XML step outside a menu's
    // items (a failure inside them, a refusal of memory too, ends only that menu);
    // kStatusOutOfMemory when memory is refused outside them. Mappings made before a failure
    // stay.
    StatusCode Build(TinyXMLDocument* document);
    void Clear() { keys_.clear(); }

    // Replaces every character that has a key by its key; others stay.
    void ConvertInPlace(std::span<char16_t> text) const;
    // The converted copy, valid until the next call.
    std::u16string_view Convert(std::u16string_view text);

    bool Empty() const { return keys_.empty(); }
    void Map(char16_t character, char16_t key) { keys_[character] = key; }

private:
    StatusCode BuildMenuKeys(TinyXMLDocument& document);

    // Grows with the packs: its memory comes from the engine's allocator, and a refusal ends
    // the menu being read.
    std::map<char16_t, char16_t, std::less<>, EngineAllocator<std::pair<const char16_t, char16_t>>>
        keys_{MV_ALLOC_TAG};
    std::u16string buffer_;
};

T9KeyMap& GetT9KeyMap();

// Has the language manager build the key map from every pack document it takes in.
void ConnectT9KeyMap();

}  // namespace mv
