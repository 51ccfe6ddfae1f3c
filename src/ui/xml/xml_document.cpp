#include "ui/xml/xml_document.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/map/support/error_log.h"
#include "platform/text/text.h"
#include "ui/xml/xml_element.h"
#include "ui/xml/xml_parser.h"

namespace mv {
namespace {

constexpr std::array<std::u16string_view, 17> kErrorTexts = {
    u"No error",
    u"Error",
    u"Failed to open file",
    u"Memory allocation failed.",
    u"Error parsing Element.",
    u"Failed to read Element name",
    u"Error reading Element value.",
    u"Error reading Attributes.",
    u"Error: empty tag.",
    u"Error reading end tag.",
    u"Error parsing Unknown.",
    u"Error parsing Comment.",
    u"Error parsing Declaration.",
    u"Error document empty.",
    u"Error null (0) or unexpected EOF found in input stream.",
    u"Error parsing CDATA.",
    u"Error when TiXmlDocument added to document, because TiXmlDocument can only be at the root.",
};

// The log takes 8-bit text: at most 255 units, each narrowed to its low byte.
std::string NarrowForLog(std::u16string_view text) {
    std::string narrow;
    for (char16_t unit : text.substr(0, 255))
        narrow.push_back(static_cast<char>(unit & 0xFF));
    return narrow;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::u16string_view XmlErrorText(i32 code) {
    return code >= 0 && code < static_cast<i32>(kErrorTexts.size()) ? kErrorTexts[code]
                                                                    : std::u16string_view();
}

TiXmlDocument::~TiXmlDocument() = default;

void TiXmlDocument::SetError(i32 code, i32 row, i32 col) {
    if (Error() || code == kXmlErrorNone) return;
    errorId_ = code;
    errorRow_ = row;
    errorCol_ = col;
    ErrorLog("XML error at [%d,%d]: %s", row, col, NarrowForLog(XmlErrorText(code)).c_str());
}

void TiXmlDocument::ClearError() {
    errorId_ = kXmlErrorNone;
    errorRow_ = -1;
    errorCol_ = -1;
}

TiXmlElement* TiXmlDocument::RootElement() const {
    for (TiXmlNode* child = FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (TiXmlElement* element = child->ToElement()) return element;
    }
    return nullptr;
}

void TiXmlDocument::BeforeRemoval(const TiXmlNode&, const TiXmlNode*) {}

bool TiXmlDocument::Parse(std::u16string_view text) {
    ClearError();
    try {
        XmlParser(*this, text).ParseDocument();
    } catch (const std::bad_alloc&) {
        SetError(kXmlErrorOutOfMemory);
    }
    return !Error();
}

bool TiXmlDocument::NormaliseAndParse(std::span<char16_t> text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == u'\r') {
            text[length++] = u'\n';
            if (at + 1 < text.size() && text[at + 1] == u'\n') ++at;
        } else {
            text[length++] = text[at];
        }
    }
    // Whatever precedes the first '<' (a byte-order mark, blanks, other text) is skipped.
    std::u16string_view normalised(text.data(), length);
    const std::size_t first = normalised.find(u'<');
    return Parse(first == std::u16string_view::npos ? std::u16string_view()
                                                    : normalised.substr(first));
}

bool TiXmlDocument::LoadFile(std::u16string_view path) {
    Clear();
    ClearError();
    if (!SetValue(path)) {
        SetError(kXmlErrorOutOfMemory);
        return false;
    }
    // Only a regular file of a sane size is read; nothing is allocated for anything else.
    const std::filesystem::path file(platform::Utf16ToUtf8(path));
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        SetError(kXmlErrorOpeningFile);
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        SetError(kXmlErrorOpeningFile);
        return false;
    }
    if (size > kMaxXmlFileBytes) {
        SetError(kXmlErrorOutOfMemory);
        return false;
    }
    if (size == 0) {
        SetError(kXmlErrorDocumentEmpty);
        return false;
    }
    const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
    if (stream == nullptr) {
        SetError(kXmlErrorOpeningFile);
        return false;
    }
    try {
        const std::size_t units = size / 2;
        std::vector<char16_t, XmlAllocator<char16_t>> text(units);
        if (std::fread(text.data(), 2, units, stream.get()) != units) {
            SetError(kXmlErrorOpeningFile);
            return false;
        }
        if constexpr (std::endian::native == std::endian::big) {
            for (char16_t& unit : text)
                unit = static_cast<char16_t>((unit >> 8) | (unit << 8));
        }
        // The text ends at its first NUL unit.
        const auto end = std::find(text.begin(), text.end(), u'\0');
        return NormaliseAndParse(std::span<char16_t>(text.data(), end - text.begin()));
    } catch (const std::bad_alloc&) {
        SetError(kXmlErrorOutOfMemory);
        return false;
    }
}

}  // namespace mv
