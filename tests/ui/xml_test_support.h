#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/text.h"
#include "support/file_contents.h"
#include "ui/xml/xml_document.h"
#include "xml_dump.h"

namespace mv::test {

// The bytes of `text` as a little-endian UTF-16 file.
inline std::string Utf16LeBytes(std::u16string_view text) {
    std::string bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// The XML test files are kept as UTF-8 for reading; the tests hand them on as UTF-16.
inline std::u16string XmlTestFile(std::string_view name) {
    return platform::Utf8ToUtf16(ReadFile(std::filesystem::path(MARAVEL_XML_FILES) / name));
}

// The tree of `document` as mvtool prints it, or "error CODE ROW COL" when it holds an error.
inline std::string TreeOrError(const TiXmlDocument& document) {
    if (document.Error()) {
        return "error " + std::to_string(document.ErrorId()) + " " +
               std::to_string(document.ErrorRow()) + " " + std::to_string(document.ErrorCol());
    }
    return tool::DumpXmlTree(document);
}

// Empty when every link below `top` agrees with the others (parent, siblings, first and last
// child), else what is wrong.
inline std::string BrokenLink(const TiXmlNode& top) {
    const TiXmlNode* previous = nullptr;
    for (const TiXmlNode* child = top.FirstChild(); child != nullptr;
         child = child->NextSibling()) {
        if (child->Parent() != &top) return "parent of a child";
        if (child->PreviousSibling() != previous) return "previous sibling";
        if (std::string fault = BrokenLink(*child); !fault.empty()) return fault;
        previous = child;
    }
    return top.LastChild() == previous ? "" : "last child";
}

}  // namespace mv::test
