#include "ui/xml/xml_node.h"

#include "ui/xml/xml_document.h"
#include "ui/xml/xml_element.h"

namespace mv {

TiXmlNode::~TiXmlNode() {
    DeleteChildren();
}

bool TiXmlNode::SetValue(std::u16string_view value) {
    try {
        AssignValueOrThrow(value);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void TiXmlNode::AssignValueOrThrow(std::u16string_view value) {
    if (value.size() <= valueRoom_) {
        std::char_traits<char16_t>::move(value_, value.data(), value.size());
        valueLength_ = static_cast<u32>(value.size());
        return;
    }
    if (value.size() > 0xFFFFFFFFu / sizeof(char16_t)) throw std::bad_alloc();
    OwnedBlock<char16_t> units;
    if (!units.Allocate(static_cast<u32>(value.size()), MV_ALLOC_TAG)) throw std::bad_alloc();
    std::char_traits<char16_t>::copy(units.data(), value.data(), value.size());
    grownValue_ = std::move(units);
    value_ = grownValue_.data();
    valueLength_ = valueRoom_ = static_cast<u32>(value.size());
}

TiXmlNode* TiXmlNode::FirstChild(std::u16string_view name) const {
    for (TiXmlNode* child = firstChild_; child != nullptr; child = child->next_) {
        if (child->Value() == name) return child;
    }
    return nullptr;
}

TiXmlNode* TiXmlNode::NextSibling(std::u16string_view name) const {
    for (TiXmlNode* sibling = next_; sibling != nullptr; sibling = sibling->next_) {
        if (sibling->Value() == name) return sibling;
    }
    return nullptr;
}

bool TiXmlNode::IsSelfOrAncestor(const TiXmlNode& node) const {
    for (const TiXmlNode* up = this; up != nullptr; up = up->parent_) {
        if (up == &node) return true;
    }
    return false;
}

TiXmlNode* TiXmlNode::LinkEndChild(TiXmlNodePtr&& node) {
    if (node == nullptr) return nullptr;
    if (node->type_ == TiXmlNodeType::Document) {
        node.reset();
        if (TiXmlDocument* document = GetDocument()) document->SetError(kXmlErrorDocumentTopOnly);
        return nullptr;
    }
    // A node without children can only be this node itself; only a subtree needs the walk up.
    if (node->firstChild_ != nullptr ? IsSelfOrAncestor(*node) : node.get() == this) return nullptr;
    return AdoptLastChild(node.release());
}

TiXmlNode* TiXmlNode::AdoptLastChild(TiXmlNode* child) {
    child->parent_ = this;
    child->prev_ = lastChild_;
    child->next_ = nullptr;
    if (lastChild_ != nullptr) {
        lastChild_->next_ = child;
    } else {
        firstChild_ = child;
    }
    lastChild_ = child;
    return child;
}

TiXmlNode* TiXmlNode::InsertEndChild(const TiXmlNode& node) {
    if (node.type_ == TiXmlNodeType::Document) {
        if (TiXmlDocument* document = GetDocument()) document->SetError(kXmlErrorDocumentTopOnly);
        return nullptr;
    }
    TiXmlNodePtr copy = node.Clone();
    if (copy == nullptr) {
        if (TiXmlDocument* document = GetDocument()) document->SetError(kXmlErrorOutOfMemory);
        return nullptr;
    }
    return LinkEndChild(std::move(copy));
}

void TiXmlNode::Unlink(TiXmlNode& child) {
    if (child.prev_ != nullptr) {
        child.prev_->next_ = child.next_;
    } else {
        firstChild_ = child.next_;
    }
    if (child.next_ != nullptr) {
        child.next_->prev_ = child.prev_;
    } else {
        lastChild_ = child.prev_;
    }
    child.parent_ = child.prev_ = child.next_ = nullptr;
}

bool TiXmlNode::RemoveChild(TiXmlNode* child) {
    if (child == nullptr || child->parent_ != this) return false;
    if (TiXmlDocument* document = GetDocument()) document->BeforeRemoval(*this, child);
    Unlink(*child);
    delete child;
    return true;
}

void TiXmlNode::Clear() {
    if (firstChild_ == nullptr) return;
    if (TiXmlDocument* document = GetDocument()) document->BeforeRemoval(*this, nullptr);
    DeleteChildren();
}

void TiXmlNode::DeleteChildren() {
    // Depth first: descend to a node without children, delete it, go on with its next sibling
    // or, at the end of a list, with its parent, whose children are gone by then.
    TiXmlNode* node = firstChild_;
    firstChild_ = lastChild_ = nullptr;
    while (node != nullptr) {
        if (TiXmlNode* child = node->firstChild_) {
            node->firstChild_ = node->lastChild_ = nullptr;
            node = child;
            continue;
        }
        TiXmlNode* next = node->next_ != nullptr ? node->next_ : node->parent_;
        if (next == this) next = nullptr;
        delete node;
        node = next;
    }
}

TiXmlDocument* TiXmlNode::GetDocument() {
    for (TiXmlNode* node = this; node != nullptr; node = node->parent_) {
        if (TiXmlDocument* document = node->ToDocument()) return document;
    }
    return nullptr;
}

const TiXmlDocument* TiXmlNode::GetDocument() const {
    return const_cast<TiXmlNode*>(this)->GetDocument();
}

TiXmlNodePtr TiXmlNode::Clone() const {
    if (type_ == TiXmlNodeType::Document) return nullptr;
    try {
        return CloneTreeOrThrow();
    } catch (const std::bad_alloc&) {
        if (const TiXmlDocument* document = GetDocument()) {
            const_cast<TiXmlDocument*>(document)->SetError(kXmlErrorOutOfMemory);
        }
        return nullptr;
    }
}

TiXmlNodePtr TiXmlNode::CloneTreeOrThrow() const {
    TiXmlNodePtr top = CloneAloneOrThrow();
    // Document order: `into` is the copy of the parent of `from`.
    TiXmlNode* into = top.get();
    const TiXmlNode* from = firstChild_;
    while (from != nullptr) {
        TiXmlNode* copy = into->AdoptLastChild(from->CloneAloneOrThrow().release());
        if (from->firstChild_ != nullptr) {
            into = copy;
            from = from->firstChild_;
            continue;
        }
        while (from != this && from->next_ == nullptr) {
            from = from->parent_;
            into = into->parent_;
        }
        from = from != this ? from->next_ : nullptr;
    }
    return top;
}

// Class names a type, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define MV_XML_KIND_QUERY(Kind, Class)                                                   \
    Class* TiXmlNode::To##Kind() {                                                       \
        return type_ == TiXmlNodeType::Kind ? static_cast<Class*>(this) : nullptr;       \
    }                                                                                    \
    const Class* TiXmlNode::To##Kind() const {                                           \
        return type_ == TiXmlNodeType::Kind ? static_cast<const Class*>(this) : nullptr; \
    }
// NOLINTEND(bugprone-macro-parentheses)
MV_XML_KIND_QUERY(Document, TiXmlDocument)
MV_XML_KIND_QUERY(Element, TiXmlElement)
MV_XML_KIND_QUERY(Comment, TiXmlComment)
MV_XML_KIND_QUERY(Unknown, TiXmlUnknown)
MV_XML_KIND_QUERY(Text, TiXmlText)
MV_XML_KIND_QUERY(Declaration, TiXmlDeclaration)
#undef MV_XML_KIND_QUERY

TiXmlNodePtr TiXmlText::CloneAloneOrThrow() const {
    auto copy = NewWithValueOrThrow<TiXmlText>(Value());
    copy->cdata_ = cdata_;
    return copy;
}

TiXmlNodePtr TiXmlComment::CloneAloneOrThrow() const {
    return NewWithValueOrThrow<TiXmlComment>(Value());
}

TiXmlNodePtr TiXmlUnknown::CloneAloneOrThrow() const {
    return NewWithValueOrThrow<TiXmlUnknown>(Value());
}

TiXmlNodePtr TiXmlDeclaration::CloneAloneOrThrow() const {
    auto copy = std::make_unique<TiXmlDeclaration>();
    copy->version_ = version_;
    copy->encoding_ = encoding_;
    copy->standalone_ = standalone_;
    return copy;
}

}  // namespace mv
