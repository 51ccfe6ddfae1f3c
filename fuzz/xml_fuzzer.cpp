// The XML parser over arbitrary file contents, as a language pack file may hold them: the bytes
// are read as the loader reads a file (little-endian UTF-16 up to the first NUL unit, line ends
// normalised), the tree is printed, and cursor queries, edits and removals run over it so that
// a stale pointer into a removed subtree shows at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pack_file_units.h"
#include "ui/xml/tiny_xml_document.h"
#include "xml_dump.h"

namespace {

// "\\child:attribute=value" of the root element's first child element, when it has one.
std::u16string QueryOfFirstChild(const mv::TiXmlElement& root) {
    for (const mv::TiXmlNode* node = root.FirstChild(); node != nullptr;
         node = node->NextSibling()) {
        const mv::TiXmlElement* element = node->ToElement();
        if (element == nullptr) continue;
        std::u16string path = u"\\\\" + std::u16string(element->Value());
        if (const mv::TiXmlAttribute* attribute = element->FirstAttribute()) {
            path += u":" + std::u16string(attribute->Name()) + u"=" +
                    std::u16string(attribute->Value());
        }
        return path;
    }
    return u"\\\\menu:name=main\\items";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    std::vector<char16_t> text = PackFileUnits(data, size);
    TinyXMLDocument document;
    document.NormaliseAndParse(text);
    const std::string tree = tool::DumpXmlTree(document);

    TiXmlElement* root = document.RootElement();
    if (root == nullptr) return 0;
    document.SetCursor(root);
    const std::u16string query = QueryOfFirstChild(*root);
    document.PushCursor();
    document.EnterPath(query, 0);
    document.PushCursor();
    i32 count = 0;
    document.CountChildren(u"item", &count);
    document.EnterPath(u"item:name=GPS", count - 1);
    document.GetAttribute(u"name", u"");
    document.GetIntAttribute(u"id", 0);
    document.CursorToParent();
    document.RemoveAllChildren();
    document.AppendChild(u"item", true);
    document.SetAttribute(u"name", u"a\\\\b");
    document.PopCursor();
    document.EnterPath(query, 1);
    document.PopCursor();
    document.EnterPath(query, 0);
    document.CursorToRoot();
    document.RemoveChild(document.RootElement());
    document.EnterPath(query, 0);
    document.PopCursor();
    return 0;
}
