#include "xml_dump.h"

#include <cstdio>

#include "platform/text/text.h"
#include "ui/xml/xml_document.h"
#include "ui/xml/xml_element.h"

namespace mv::tool {
namespace {

void AppendHex(std::string& out, const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

std::string_view KindName(const TiXmlNode& node) {
    switch (node.Type()) {
        case TiXmlNodeType::Document:
            return "document";
        case TiXmlNodeType::Element:
            return "element";
        case TiXmlNodeType::Comment:
            return "comment";
        case TiXmlNodeType::Unknown:
            return "unknown";
        case TiXmlNodeType::Text:
            return node.ToText()->CData() ? "cdata" : "text";
        case TiXmlNodeType::Declaration:
            return "declaration";
    }
    return "?";
}

void AppendLine(std::string& out, int depth, std::string_view kind, const std::string& text) {
    out += std::to_string(depth);
    out += ' ';
    out += kind;
    out += ' ';
    out += text;
}

}  // namespace

std::string EscapeXmlText(std::u16string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const char16_t unit = text[at];
        if (platform::IsHighSurrogate(unit) && at + 1 < text.size() &&
            platform::IsLowSurrogate(text[at + 1])) {
            out += platform::Utf16ToUtf8(text.substr(at, 2));
            at += 2;
            continue;
        }
        ++at;
        if (unit == u'\\') {
            out += "\\\\";
        } else if (unit == u'\n') {
            out += "\\n";
        } else if (unit == u'\r') {
            out += "\\r";
        } else if (unit == u'\t') {
            out += "\\t";
        } else if (unit < 0x20) {
            AppendHex(out, "\\x%02X", unit);
        } else if (platform::IsHighSurrogate(unit) || platform::IsLowSurrogate(unit)) {
            AppendHex(out, "\\u%04X", unit);
        } else {
            out += platform::Utf16ToUtf8(std::u16string_view(&unit, 1));
        }
    }
    return out;
}

int XmlNodeDepth(const TiXmlNode& node) {
    int depth = -1;
    for (const TiXmlNode* up = node.Parent(); up != nullptr; up = up->Parent())
        ++depth;
    return node.Parent() == nullptr && node.Type() != TiXmlNodeType::Document ? 0 : depth;
}

std::string DescribeXmlNode(const TiXmlNode& node) {
    std::string line;
    if (const TiXmlDeclaration* declaration = node.ToDeclaration()) {
        AppendLine(line, XmlNodeDepth(node), KindName(node),
                   "version=" + EscapeXmlText(declaration->Version()) +
                       " encoding=" + EscapeXmlText(declaration->Encoding()) +
                       " standalone=" + EscapeXmlText(declaration->Standalone()));
    } else {
        AppendLine(line, XmlNodeDepth(node), KindName(node), EscapeXmlText(node.Value()));
    }
    return line;
}

std::string DumpXmlTree(const TiXmlNode& top) {
    std::string out;
    // Document order without recursion: down to the first child, else on to the next sibling
    // of the nearest node that has one.
    const TiXmlNode* node = top.FirstChild();
    while (node != nullptr) {
        out += DescribeXmlNode(*node);
        out += '\n';
        if (const TiXmlElement* element = node->ToElement()) {
            const int depth = XmlNodeDepth(*node) + 1;
            for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
                 attribute = attribute->Next()) {
                AppendLine(
                    out, depth, "attribute",
                    EscapeXmlText(attribute->Name()) + "=" + EscapeXmlText(attribute->Value()));
                out += '\n';
            }
        }
        if (node->FirstChild() != nullptr) {
            node = node->FirstChild();
            continue;
        }
        while (node != &top && node->NextSibling() == nullptr)
            node = node->Parent();
        node = node == &top ? nullptr : node->NextSibling();
    }
    return out;
}

}  // namespace mv::tool
