#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv::test {

// Writes `xml` as the packs are written: UTF-16LE with its byte-order mark.
inline void WritePackFile(const std::filesystem::path& path, std::u16string_view xml) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : xml) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    WriteFile(path, bytes);
}

// A pack document loaded from `xml`, written as the packs are.
inline std::unique_ptr<TinyXMLDocument> LoadPackText(std::u16string_view xml) {
    TempDir folder;
    const auto path = folder.path() / "pack.xml";
    WritePackFile(path, xml);
    auto document = std::make_unique<TinyXMLDocument>();
    if (document->Load(path.u16string()) != kStatusOk) return nullptr;
    return document;
}

}  // namespace mv::test
