#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/int_types.h"
#include "ui/lang/lang_manager.h"
#include "ui/xml/status_codes.h"

namespace mv {

class TinyXMLDocument;

// What one pack document gives the language manager, read apart from the manager's tables so
// that a document that fails part-way gives nothing.
struct PackContribution {
    struct Text {
        u32 language = 0;
        std::u16string key;
        std::u16string value;
    };
    struct Layout {
        std::u16string list;  // lower-cased
        KeyboardLayout layout;
    };
    struct IndexEntry {
        std::u16string kind;
        std::u16string name;
    };

    std::vector<Text> strings;
    std::vector<Layout> layouts;
    std::vector<std::pair<char16_t, std::u16string>> transliteration;
    std::vector<IndexEntry> index;
};

// Each reads one part of `document` into `contribution`, leaving the cursor where it was: 0, or
// the failing XML step's code (kStatusOutOfMemory for a refusal of memory).
// The tables of the first "stringtable".
StatusCode ReadStringTable(TinyXMLDocument& document, PackContribution& contribution);
// The layouts of every "langlist".
StatusCode ReadLangLists(TinyXMLDocument& document, PackContribution& contribution);
// The items of the first "translit".
StatusCode ReadTranslit(TinyXMLDocument& document, PackContribution& contribution);
// The named elements of the indexed kinds, names unescaped; unnamed ones are passed by.
StatusCode ReadElementIndex(TinyXMLDocument& document, PackContribution& contribution);

}  // namespace mv
