#pragma once

#include <span>
#include <string_view>

#include "platform/int_types.h"
#include "ui/xml/xml_node.h"

namespace mv {

class TiXmlElement;

// The document's error codes; the texts are fixed (XmlErrorText).
enum XmlErrorCode : i32 {
    kXmlErrorNone = 0,
    kXmlErrorGeneric = 1,
    kXmlErrorOpeningFile = 2,
    kXmlErrorOutOfMemory = 3,
    kXmlErrorParsingElement = 4,
    kXmlErrorReadingElementName = 5,
    kXmlErrorReadingElementValue = 6,
    kXmlErrorReadingAttributes = 7,
    kXmlErrorEmptyTag = 8,
    kXmlErrorReadingEndTag = 9,
    kXmlErrorParsingUnknown = 10,
    kXmlErrorParsingComment = 11,
    kXmlErrorParsingDeclaration = 12,
    kXmlErrorDocumentEmpty = 13,
    kXmlErrorEmbeddedNull = 14,
    kXmlErrorParsingCData = 15,
    kXmlErrorDocumentTopOnly = 16,
};

// "No error" for 0, the message of a known code, empty for any other.
std::u16string_view XmlErrorText(i32 code);

// Files larger than this are refused with code 3 before anything is read.
inline constexpr u64 kMaxXmlFileBytes = u64{256} << 20;

// The root of a tree: the file it was loaded from (its value), its children and the error state
// of its last parse. Only the first error since the last parse start is kept, and every one
// recorded writes a line "XML error at [row,col]: text" to the error log.
class TiXmlDocument : public TiXmlNode {
public:
    TiXmlDocument() : TiXmlNode(TiXmlNodeType::Document) {}
    ~TiXmlDocument() override;

    // Reads the file at `path`: little-endian UTF-16 (a final odd byte ignored) whose text ends
    // at its first NUL unit. The document is emptied first and keeps the path as its value.
    // True when no error was recorded.
    bool LoadFile(std::u16string_view path);
    // Normalises line ends of `text` in place (CR LF and a lone CR become LF) and parses it from
    // its first '<'. True when no error was recorded.
    bool NormaliseAndParse(std::span<char16_t> text);
    // Parses `text` into this document after the children it already has. True when no error
    // was recorded.
    bool Parse(std::u16string_view text);

    bool Error() const { return errorId_ != kXmlErrorNone; }
    i32 ErrorId() const { return errorId_; }
    // Empty when no error is held.
    std::u16string_view ErrorDesc() const {
        return errorId_ != kXmlErrorNone ? XmlErrorText(errorId_) : std::u16string_view();
    }
    // Row and column of the error counted from 0 at the first '<', -1 when unknown.
    i32 ErrorRow() const { return errorRow_; }
    i32 ErrorCol() const { return errorCol_; }
    i32 TabSize() const { return kTabSize; }

    // Records `code` at a location unless an error is already held, and logs it.
    void SetError(i32 code, i32 row = -1, i32 col = -1);
    void ClearError();

    // The first child that is an element, or null.
    TiXmlElement* RootElement() const;

    // Called before `child` of `parent` (every child when null) is removed from this tree.
    virtual void BeforeRemoval(const TiXmlNode& parent, const TiXmlNode* child);

    // A document is never copied.
    TiXmlNodePtr CloneAloneOrThrow() const override { return nullptr; }

    static constexpr i32 kTabSize = 4;

private:
    i32 errorId_ = kXmlErrorNone;
    i32 errorRow_ = -1;
    i32 errorCol_ = -1;
};

}  // namespace mv
