// A language pack file over arbitrary contents: the bytes are read as the loader reads a file
// (little-endian UTF-16 up to the first NUL unit), the document is taken in by a fresh language
// manager, and its texts, elements, layouts and transliteration are asked for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pack_file_units.h"
#include "ui/lang/lang_manager.h"
#include "ui/xml/tiny_xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    std::vector<char16_t> text = PackFileUnits(data, size);
    TinyXMLDocument document;
    document.NormaliseAndParse(text);
    if (document.RootElement() != nullptr) document.SetCursor(document.RootElement());

    LangManager manager;
    manager.LoadDocument(&document);
    for (const u32 language : {0u, 1251u, 1252u}) {
        manager.Translate(u"@select street", language);
        manager.Translate(u"@", language);
    }
    for (const auto& [kind, named] : manager.GetElementIndex()) {
        for (const auto& [name, found] : named) {
            if (manager.FindDocument(kind, name) != &document) __builtin_trap();
            manager.NextLayout(name);
            manager.PrevLayout(name);
        }
    }
    for (const auto& [list, layouts] : manager.GetLayoutLists()) {
        for (const KeyboardLayout& layout : layouts) {
            if (const XmlString* kbd = layout.properties.Find(u"kbd")) {
                manager.NextLayout(*kbd);
                manager.PrevLayout(*kbd);
            }
        }
    }
    manager.HasAllKeyboardLayouts();
    std::u16string out;
    manager.Transliterate(std::u16string_view(text.data(), std::min<std::size_t>(text.size(), 600)),
                          out, 511);
    return 0;
}
