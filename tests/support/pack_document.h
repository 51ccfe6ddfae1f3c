#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "ui/tiny_xml_document.h"

namespace mv::test {

// A pack document loaded from `xml`, written as the packs are: UTF-16LE with its byte-order mark.
inline std::unique_ptr<TinyXMLDocument> LoadPackText(std::u16string_view xml) {
    TempDir folder;
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : xml) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    const auto path = folder.path() / "pack.xml";
    WriteFile(path, bytes);
    auto document = std::make_unique<TinyXMLDocument>();
    if (document->Load(path.u16string()) != kStatusOk) return nullptr;
    return document;
}

}  // namespace mv::test
