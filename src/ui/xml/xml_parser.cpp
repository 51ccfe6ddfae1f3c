#include "ui/xml/xml_parser.h"

#include <algorithm>

#include "platform/text/text.h"
#include "platform/text/text_case.h"

namespace mv {
namespace {

constexpr u32 kMaxCodePoint = 0x10FFFF;

bool IsXmlWhitespace(char16_t unit) {
    return (unit >= 0x09 && unit <= 0x0D) || unit == u' ';
}

bool IsAsciiLetter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

bool IsNameUnit(char16_t unit) {
    return IsAsciiLetter(unit) || (unit >= u'0' && unit <= u'9') || unit == u'_' || unit == u'-' ||
           unit == u'.' || unit == u':';
}

// The value of `unit` as a digit of `base` (10 or 16), or -1.
i32 DigitValue(char16_t unit, u32 base) {
    if (base == 10) return platform::IsAsciiDigit(unit) ? unit - u'0' : -1;
    const std::optional<u8> digit = platform::HexDigitValue(unit);
    return digit ? *digit : -1;
}

void AppendCodePoint(u32 codePoint, XmlString& out) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

bool IsBlank(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), IsXmlWhitespace);
}

struct NamedEntity {
    std::u16string_view text;
    char16_t unit;
};
constexpr NamedEntity kNamedEntities[] = {
    {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&apos;", u'\''},
};

}  // namespace

XmlParser::XmlParser(TiXmlDocument& document, std::u16string_view text)
    : document_(document), begin_(text.data()), end_(text.data() + text.size()) {}

XmlParser::Position XmlParser::SkipWhitespace(Position p) const {
    while (p < end_ && IsXmlWhitespace(*p))
        ++p;
    return p;
}

bool XmlParser::StartsWith(Position p, std::u16string_view marker) const {
    return static_cast<std::size_t>(end_ - p) >= marker.size() &&
           std::equal(marker.begin(), marker.end(), p);
}

bool XmlParser::StartsWithIgnoringAsciiCase(Position p, std::u16string_view marker) const {
    return static_cast<std::size_t>(end_ - p) >= marker.size() &&
           std::equal(marker.begin(), marker.end(), p, [](char16_t m, char16_t u) {
               return m == u || (IsAsciiLetter(u) && (u | 0x20) == m);
           });
}

std::u16string_view XmlParser::ReadName(Position p) const {
    if (p >= end_ || !(IsAsciiLetter(*p) || *p == u'_')) return {};
    Position q = p + 1;
    while (q < end_ && IsNameUnit(*q))
        ++q;
    return {p, static_cast<std::size_t>(q - p)};
}

void XmlParser::Fail(i32 code, Position at) {
    if (document_.Error()) return;
    if (at == nullptr) {
        document_.SetError(code);
        return;
    }
    i32 row = 0;
    i32 column = 0;
    for (Position p = begin_; p < at; ++p) {
        if (*p == u'\n') {
            ++row;
            column = 0;
        } else if (*p == u'\t') {
            column = (column / TiXmlDocument::kTabSize + 1) * TiXmlDocument::kTabSize;
        } else {
            ++column;
        }
    }
    document_.SetError(code, row, column);
}

void XmlParser::ParseDocument() {
    if (begin_ == end_) {
        Fail(kXmlErrorDocumentEmpty, nullptr);
        return;
    }
    Position p = SkipWhitespace(begin_);
    while (p < end_ && *p == u'<') {
        TiXmlNodePtr node = Identify(p);
        TiXmlNode& parsed = *node;
        const Position next = ParseNode(parsed, p);
        document_.AdoptLastChild(node.release());
        if (next == nullptr) return;
        p = SkipWhitespace(next);
    }
    if (document_.FirstChild() == nullptr) Fail(kXmlErrorDocumentEmpty, nullptr);
}

TiXmlNodePtr XmlParser::Identify(Position p) const {
    if (StartsWithIgnoringAsciiCase(p, u"<?xml")) return std::make_unique<TiXmlDeclaration>();
    if (StartsWith(p, u"<!--")) return std::make_unique<TiXmlComment>();
    if (StartsWith(p, u"<![CDATA[")) {
        auto text = std::make_unique<TiXmlText>();
        text->SetCData(true);
        return text;
    }
    if (StartsWith(p, u"<!")) return std::make_unique<TiXmlUnknown>();
    if (p + 1 < end_ && (platform::IsLetterUnit(p[1]) || p[1] == u'_'))
        return TiXmlNode::NewWithValueOrThrow<TiXmlElement>(ReadName(p + 1));
    return std::make_unique<TiXmlUnknown>();
}

XmlParser::Position XmlParser::ParseNode(TiXmlNode& node, Position p) {
    failedAt_ = nullptr;
    switch (node.Type()) {
        case TiXmlNodeType::Element:
            return ParseElement(*node.ToElement(), p);
        case TiXmlNodeType::Text:
            return ParseDelimited(node, p, u"<![CDATA[", u"]]>", kXmlErrorParsingCData);
        case TiXmlNodeType::Comment:
            return ParseDelimited(node, p, u"<!--", u"-->", kXmlErrorParsingComment);
        case TiXmlNodeType::Unknown:
            return ParseDelimited(node, p, u"<", u">", kXmlErrorParsingUnknown);
        case TiXmlNodeType::Declaration:
            return ParseDeclaration(*node.ToDeclaration(), p);
        case TiXmlNodeType::Document:
            break;
    }
    return nullptr;
}

XmlParser::Position XmlParser::ParseElement(TiXmlElement& element, Position p) {
    const Position tagStart = p;
    if (p >= end_ || *p != u'<' || depth_ >= kMaxDepth) {
        Fail(kXmlErrorParsingElement, p);
        return nullptr;
    }
    p = SkipWhitespace(p + 1);
    const std::u16string_view name = ReadName(p);
    if (name.empty()) {
        Fail(kXmlErrorReadingElementName, p);
        return nullptr;
    }
    element.AssignValueOrThrow(name);
    p = ParseAttributes(p + name.size(), tagStart);
    // What the tag held up to a failure stays with the element, in one block.
    element.attributes_.TakeOrThrow(tagAttributes_);
    if (p == nullptr) return nullptr;
    if (*p == u'/') return p + 2;
    ++depth_;
    p = ParseContent(element, p + 1);
    --depth_;
    if (p == nullptr) return nullptr;
    // The end tag is exactly "</" name ">".
    if (!(StartsWith(p, u"</") && StartsWith(p + 2, name) &&
          StartsWith(p + 2 + name.size(), u">"))) {
        Fail(kXmlErrorReadingEndTag, p == end_ ? tagStart : p);
        return nullptr;
    }
    return p + 3 + name.size();
}

XmlParser::Position XmlParser::ParseAttributes(Position p, Position tagStart) {
    while (true) {
        p = SkipWhitespace(p);
        if (p == end_) {
            Fail(kXmlErrorReadingAttributes, tagStart);
            return nullptr;
        }
        if (*p == u'/') {
            if (p + 1 < end_ && p[1] == u'>') return p;
            Fail(kXmlErrorEmptyTag, p);
            return nullptr;
        }
        if (*p == u'>') return p;
        const Position attributeStart = p;
        failedAt_ = nullptr;
        p = ParseAttribute(p, tagStart);
        if (p == nullptr || p == end_) {
            Fail(kXmlErrorParsingElement, FailurePosition(attributeStart));
            return nullptr;
        }
        if (TiXmlAttribute* existing = tagAttributes_.Find(name_)) {
            // The later value is kept, but a tag that names an attribute twice is an error.
            tagAttributes_.SetValueOrThrow(*existing, value_);
            Fail(kXmlErrorReadingAttributes, attributeStart);
            return nullptr;
        }
        tagAttributes_.AddOrThrow(name_, value_);
    }
}

XmlParser::Position XmlParser::ParseContent(TiXmlElement& element, Position p) {
    p = SkipWhitespace(p);
    while (p < end_) {
        const Position childStart = p;
        TiXmlNodePtr child;
        Position next;
        if (*p != u'<') {
            failedAt_ = nullptr;
            next = ParseText(p);
            if (!IsBlank(value_)) child = TiXmlNode::NewWithValueOrThrow<TiXmlText>(value_);
        } else if (StartsWith(p, u"</")) {
            return p;
        } else {
            child = Identify(p);
            next = ParseNode(*child, p);
        }
        if (child != nullptr) element.AdoptLastChild(child.release());
        if (next == nullptr) {
            Fail(kXmlErrorReadingElementValue, FailurePosition(childStart));
            return nullptr;
        }
        p = SkipWhitespace(next);
    }
    return p;
}

XmlParser::Position XmlParser::ParseAttribute(Position p, Position tagStart) {
    name_ = ReadName(p);
    if (name_.empty()) {
        Fail(kXmlErrorReadingAttributes, p);
        return nullptr;
    }
    p = SkipWhitespace(p + name_.size());
    if (p == end_) {
        Fail(kXmlErrorReadingAttributes, tagStart);
        return nullptr;
    }
    if (*p != u'=') {
        Fail(kXmlErrorReadingAttributes, p);
        return nullptr;
    }
    p = SkipWhitespace(p + 1);
    if (p == end_) {
        Fail(kXmlErrorReadingAttributes, tagStart);
        return nullptr;
    }
    value_.clear();
    if (*p == u'"' || *p == u'\'') {
        const Position quote = p;
        for (++p; p < end_ && *p != *quote;) {
            if (*p == u'&') {
                p = DecodeEntity(p, value_);
                if (p == nullptr) return nullptr;
                continue;
            }
            const Position run = p;
            while (p < end_ && *p != *quote && *p != u'&')
                ++p;
            value_.append(run, static_cast<std::size_t>(p - run));
        }
        if (p == end_) {
            Fail(kXmlErrorReadingAttributes, quote);
            return nullptr;
        }
        return p + 1;
    }
    const Position start = p;
    while (p < end_ && !IsXmlWhitespace(*p) && *p != u'/' && *p != u'>') {
        if (*p == u'"' || *p == u'\'') {
            Fail(kXmlErrorReadingAttributes, p);
            return nullptr;
        }
        ++p;
    }
    value_.assign(start, static_cast<std::size_t>(p - start));
    return p;
}

XmlParser::Position XmlParser::ParseText(Position p) {
    value_.clear();
    // Runs of whitespace between other units become one blank; leading and trailing ones go.
    bool pendingBlank = false;
    p = SkipWhitespace(p);
    while (p < end_ && *p != u'<') {
        if (IsXmlWhitespace(*p)) {
            pendingBlank = true;
            ++p;
            continue;
        }
        if (pendingBlank) {
            value_.push_back(u' ');
            pendingBlank = false;
        }
        if (*p == u'&') {
            p = DecodeEntity(p, value_);
            if (p == nullptr) break;
        } else {
            // A plain run is copied whole.
            const Position run = p;
            while (p < end_ && *p != u'<' && *p != u'&' && !IsXmlWhitespace(*p))
                ++p;
            value_.append(run, static_cast<std::size_t>(p - run));
        }
    }
    return p;
}

XmlParser::Position XmlParser::ParseDelimited(TiXmlNode& node, Position p, std::u16string_view open,
                                              std::u16string_view close, i32 error) {
    if (!StartsWith(p, open)) {
        Fail(error, p);
        return nullptr;
    }
    const std::u16string_view rest(p + open.size(), end_ - p - open.size());
    const std::size_t end = rest.find(close);
    if (end == std::u16string_view::npos) {
        Fail(error, p);
        return nullptr;
    }
    node.AssignValueOrThrow(rest.substr(0, end));
    return rest.data() + end + close.size();
}

XmlParser::Position XmlParser::ParseDeclaration(TiXmlDeclaration& declaration, Position p) {
    constexpr std::u16string_view kStart = u"<?xml";
    const Position start = p;
    if (!StartsWithIgnoringAsciiCase(p, kStart)) {
        Fail(kXmlErrorParsingDeclaration, p);
        return nullptr;
    }
    p += kStart.size();
    while (p < end_) {
        if (*p == u'>') return p + 1;
        p = SkipWhitespace(p);
        XmlString* field = nullptr;
        if (StartsWithIgnoringAsciiCase(p, u"version")) {
            field = &declaration.version_;
        } else if (StartsWithIgnoringAsciiCase(p, u"encoding")) {
            field = &declaration.encoding_;
        } else if (StartsWithIgnoringAsciiCase(p, u"standalone")) {
            field = &declaration.standalone_;
        }
        if (field == nullptr) {
            while (p < end_ && *p != u'>' && !IsXmlWhitespace(*p))
                ++p;
            continue;
        }
        failedAt_ = nullptr;
        p = ParseAttribute(p, start);
        if (p == nullptr) {
            Fail(kXmlErrorParsingDeclaration, FailurePosition(start));
            return nullptr;
        }
        field->assign(value_);
    }
    Fail(kXmlErrorParsingDeclaration, start);
    return nullptr;
}

XmlParser::Position XmlParser::DecodeEntity(Position p, XmlString& out) {
    if (p + 2 < end_ && p[1] == u'#') {
        const u32 base = p[2] == u'x' ? 16 : 10;
        Position q = p + (base == 16 ? 3 : 2);
        u32 codePoint = 0;
        bool digits = false;
        while (q < end_ && *q != u';') {
            const i32 digit = DigitValue(*q, base);
            if (digit < 0) break;
            // Saturates past the last code point, so nothing accumulates beyond 32 bits.
            codePoint = std::min(codePoint * base + static_cast<u32>(digit), kMaxCodePoint + 1);
            digits = true;
            ++q;
        }
        if (q == end_ || *q != u';' || !digits || codePoint == 0 || codePoint > kMaxCodePoint) {
            failedAt_ = p;
            return nullptr;
        }
        AppendCodePoint(codePoint, out);
        return q + 1;
    }
    for (const NamedEntity& entity : kNamedEntities) {
        if (StartsWith(p, entity.text)) {
            out.push_back(entity.unit);
            return p + entity.text.size();
        }
    }
    out.push_back(u'&');
    return p + 1;
}

}  // namespace mv
