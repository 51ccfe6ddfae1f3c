#pragma once

#include <string_view>

#include "platform/int_types.h"
#include "ui/xml/xml_document.h"
#include "ui/xml/xml_element.h"

namespace mv {

// Reads text into a document's tree in the lenient dialect of the language packs: no DTD, no
// namespaces, the five predefined entities and numeric references, unquoted attribute values,
// several top-level nodes. Every unit is one character; whitespace is 0x09-0x0D and 0x20 only.
// Each Parse... returns the position after its construct, or null after a failure; the first
// failure is recorded on the document with the row and column where it lies, counted from the
// start of the text. Memory refusals throw std::bad_alloc to the caller (TiXmlDocument::Parse).
class XmlParser {
public:
    // Deeper nesting of elements is refused (code 4) instead of exhausting the stack.
    static constexpr i32 kMaxDepth = 1000;

    XmlParser(TiXmlDocument& document, std::u16string_view text);

    void ParseDocument();

private:
    using Position = const char16_t*;

    Position SkipWhitespace(Position p) const;
    bool StartsWith(Position p, std::u16string_view marker) const;
    bool StartsWithIgnoringAsciiCase(Position p, std::u16string_view marker) const;
    // The name at `p` (ASCII letter or '_', then letters, digits, '_', '-', '.', ':'), empty
    // when there is none.
    std::u16string_view ReadName(Position p) const;

    // The unlinked node for the construct at `p`, which starts with '<'; an element comes with
    // its name, in one block.
    TiXmlNodePtr Identify(Position p) const;
    Position ParseNode(TiXmlNode& node, Position p);
    Position ParseElement(TiXmlElement& element, Position p);
    // Reads the attributes of a tag into tagAttributes_ and returns the position of the '>' or
    // "/>" that ends it.
    Position ParseAttributes(Position p, Position tagStart);
    Position ParseContent(TiXmlElement& element, Position p);
    // Reads one attribute at `p` into name_ and value_; `tagStart` is the '<' of its tag.
    Position ParseAttribute(Position p, Position tagStart);
    // Reads the text at `p` into value_, up to the '<' after it; the node is made afterwards,
    // in one block with the text, unless the text is blank.
    Position ParseText(Position p);
    // A CDATA section, a comment or an unknown tag: the value of `node` runs from after `open`,
    // which stands at `p`, to the first `close`. The position after `close`; null, failing with
    // `error` at `p`, without either.
    Position ParseDelimited(TiXmlNode& node, Position p, std::u16string_view open,
                            std::u16string_view close, i32 error);
    Position ParseDeclaration(TiXmlDeclaration& declaration, Position p);
    // Appends the character of the reference at `p` (an '&') to `out` and returns the position
    // after it; an '&' that starts no known entity is kept as it is. Null for a numeric
    // reference without its ';', with a unit other than a digit, without digits, of 0 or beyond
    // U+10FFFF; failedAt_ then marks the '&'.
    Position DecodeEntity(Position p, XmlString& out);

    // Records `code` at `at` (null: location unknown).
    void Fail(i32 code, Position at);
    // Where a construct that records no error of its own failed, or `fallback`.
    Position FailurePosition(Position fallback) const { return failedAt_ ? failedAt_ : fallback; }

    TiXmlDocument& document_;
    Position begin_;
    Position end_;
    Position failedAt_ = nullptr;
    i32 depth_ = 0;
    // The name of the attribute being read lies in the text; its value, or a text, is decoded
    // into the scratch, which keeps its room from one to the next.
    std::u16string_view name_;
    XmlString value_;
    // The attributes of the tag being read, handed to its element in one block at the end of
    // the tag; the room is kept from tag to tag.
    TiXmlAttributeSet tagAttributes_;
};

}  // namespace mv
