#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "core/map/support/owned_block.h"
#include "platform/int_types.h"
#include "ui/xml/xml_string.h"

namespace mv {

class TiXmlComment;
class TiXmlDeclaration;
class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;
class TiXmlText;
class TiXmlUnknown;

// Node kinds as stored in every node.
enum class TiXmlNodeType : i32 {
    Document = 0,
    Element = 1,
    Comment = 2,
    Unknown = 3,
    Text = 4,
    Declaration = 5,
};

// Root of the XML classes.
class TiXmlBase : public XmlHeapObject {
public:
    virtual ~TiXmlBase() = default;
    TiXmlBase(const TiXmlBase&) = delete;
    TiXmlBase& operator=(const TiXmlBase&) = delete;

protected:
    TiXmlBase() = default;
};

// A node that belongs to no parent yet: whoever holds it owns it.
using TiXmlNodePtr = std::unique_ptr<TiXmlNode>;

// A node of the tree. A node owns its children; deleting it deletes its whole subtree. Pointers
// handed out are borrowed and stay valid until the node is removed or its tree destroyed. Value
// comparisons are exact, unit by unit.
class TiXmlNode : public TiXmlBase {
public:
    ~TiXmlNode() override;

    TiXmlNodeType Type() const { return type_; }
    std::u16string_view Value() const { return {value_, valueLength_}; }
    // False when memory for the new value is refused; the old value stays.
    bool SetValue(std::u16string_view value);

    TiXmlNode* Parent() const { return parent_; }
    TiXmlNode* FirstChild() const { return firstChild_; }
    TiXmlNode* LastChild() const { return lastChild_; }
    TiXmlNode* PreviousSibling() const { return prev_; }
    TiXmlNode* NextSibling() const { return next_; }
    // The first child, or the next sibling after this node, of any kind whose value is `name`.
    TiXmlNode* FirstChild(std::u16string_view name) const;
    TiXmlNode* NextSibling(std::u16string_view name) const;

    // Makes `node` the last child and returns it. A document node is refused: it is deleted,
    // code 16 is recorded on this node's document and the result is null. Linking a node under
    // itself or one of its own descendants is refused too, with a null result, and `node` stays
    // with the caller.
    TiXmlNode* LinkEndChild(TiXmlNodePtr&& node);
    // Links a copy of `node` (a document is refused with code 16); null when the copy could not
    // be made, with code 3 recorded.
    TiXmlNode* InsertEndChild(const TiXmlNode& node);
    // Unlinks and deletes `child` with its subtree; false when it is not a child of this node.
    bool RemoveChild(TiXmlNode* child);
    // Deletes every child.
    void Clear();

    // The first document found walking up from this node (itself included), or null.
    TiXmlDocument* GetDocument();
    const TiXmlDocument* GetDocument() const;

    // A deep copy that belongs to no parent, or null when memory is refused (code 3 is then
    // recorded on this node's document). A document is never copied.
    TiXmlNodePtr Clone() const;

    TiXmlDocument* ToDocument();
    const TiXmlDocument* ToDocument() const;
    TiXmlElement* ToElement();
    const TiXmlElement* ToElement() const;
    TiXmlComment* ToComment();
    const TiXmlComment* ToComment() const;
    TiXmlUnknown* ToUnknown();
    const TiXmlUnknown* ToUnknown() const;
    TiXmlText* ToText();
    const TiXmlText* ToText() const;
    TiXmlDeclaration* ToDeclaration();
    const TiXmlDeclaration* ToDeclaration() const;

    // A node of kind T whose value lies in the node's own block, after the object, so that
    // the two cost one allocation; refusals throw std::bad_alloc.
    template <typename T>
    static std::unique_ptr<T> NewWithValueOrThrow(std::u16string_view value);

    // A copy of this node without its children; refusals throw std::bad_alloc.
    virtual TiXmlNodePtr CloneAloneOrThrow() const = 0;

protected:
    explicit TiXmlNode(TiXmlNodeType type) : type_(type) {}
    // A copy of this node's whole subtree, made without recursion; refusals throw
    // std::bad_alloc and free what was copied.
    TiXmlNodePtr CloneTreeOrThrow() const;
    // Replaces the value, in the room it has when the new one fits; refusals throw
    // std::bad_alloc and keep the old value.
    void AssignValueOrThrow(std::u16string_view value);
    // Deletes every child of this node without recursion, so that no depth exhausts the stack,
    // and without telling the document: for destructors.
    void DeleteChildren();
    // Links `child`, which belongs to nobody and holds no ancestor of this node, as the last
    // child; it is owned by this node from then on.
    TiXmlNode* AdoptLastChild(TiXmlNode* child);
    friend class XmlParser;

private:
    void Unlink(TiXmlNode& child);
    bool IsSelfOrAncestor(const TiXmlNode& node) const;

    TiXmlNode* parent_ = nullptr;
    TiXmlNodeType type_;
    TiXmlNode* firstChild_ = nullptr;
    TiXmlNode* lastChild_ = nullptr;
    // In the node's own block, or in grownValue_ once it outgrew the room there.
    char16_t* value_ = nullptr;
    OwnedBlock<char16_t> grownValue_;
    u32 valueLength_ = 0;
    u32 valueRoom_ = 0;
    TiXmlNode* prev_ = nullptr;
    TiXmlNode* next_ = nullptr;
};

// Character data; `cdata` is set for text read from a CDATA section.
class TiXmlText : public TiXmlNode {
public:
    TiXmlText() : TiXmlNode(TiXmlNodeType::Text) {}
    bool CData() const { return cdata_; }
    void SetCData(bool cdata) { cdata_ = cdata; }
    TiXmlNodePtr CloneAloneOrThrow() const override;

private:
    bool cdata_ = false;
};

// A comment; its value is the body, verbatim.
class TiXmlComment : public TiXmlNode {
public:
    TiXmlComment() : TiXmlNode(TiXmlNodeType::Comment) {}
    TiXmlNodePtr CloneAloneOrThrow() const override;
};

// A construct the parser does not know; its value is everything between '<' and '>'.
class TiXmlUnknown : public TiXmlNode {
public:
    TiXmlUnknown() : TiXmlNode(TiXmlNodeType::Unknown) {}
    TiXmlNodePtr CloneAloneOrThrow() const override;
};

// The "<?xml ...?>" declaration: version, encoding and standalone, empty when absent.
class TiXmlDeclaration : public TiXmlNode {
public:
    TiXmlDeclaration() : TiXmlNode(TiXmlNodeType::Declaration) {}
    std::u16string_view Version() const { return version_; }
    std::u16string_view Encoding() const { return encoding_; }
    std::u16string_view Standalone() const { return standalone_; }
    TiXmlNodePtr CloneAloneOrThrow() const override;

private:
    XmlString version_;
    XmlString encoding_;
    XmlString standalone_;
    friend class XmlParser;
};

template <typename T>
std::unique_ptr<T> TiXmlNode::NewWithValueOrThrow(std::u16string_view value) {
    const std::size_t bytes = value.size() * sizeof(char16_t);
    std::unique_ptr<T> node(new (XmlExtraRoom{bytes}) T());
    TiXmlNode& base = *node;
    base.value_ = reinterpret_cast<char16_t*>(reinterpret_cast<std::byte*>(node.get()) + sizeof(T));
    base.valueRoom_ = static_cast<u32>(value.size());
    base.AssignValueOrThrow(value);
    return node;
}

// Makes a node of kind T with `value`; null when memory is refused.
template <typename T>
std::unique_ptr<T> NewXmlNode(std::u16string_view value) {
    try {
        return TiXmlNode::NewWithValueOrThrow<T>(value);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mv
