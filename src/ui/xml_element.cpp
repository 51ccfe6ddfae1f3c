#include "ui/xml_element.h"

#include "ui/xml_document.h"

namespace mv {

TiXmlAttributeSet::~TiXmlAttributeSet() {
    index_.reset();
    for (TiXmlAttribute* attribute = first_; attribute != nullptr;) {
        TiXmlAttribute* next = attribute->next_;
        delete attribute;
        attribute = next;
    }
}

TiXmlAttribute* TiXmlAttributeSet::Find(std::u16string_view name) const {
    if (index_ != nullptr) {
        const auto found = index_->byName.find(name);
        return found != index_->byName.end() ? found->second : nullptr;
    }
    for (TiXmlAttribute* attribute = first_; attribute != nullptr; attribute = attribute->next_) {
        if (attribute->Name() == name) return attribute;
    }
    return nullptr;
}

TiXmlAttribute& TiXmlAttributeSet::AddOrThrow(std::u16string_view name, std::u16string_view value) {
    auto attribute = std::make_unique<TiXmlAttribute>(name, value);
    // The index is keyed by views of the attributes' own names, which never change.
    if (index_ == nullptr && count_ + 1 >= kIndexFrom) {
        auto index = std::make_unique<Index>();
        for (TiXmlAttribute* old = first_; old != nullptr; old = old->next_)
            index->byName.emplace(old->Name(), old);
        index_ = std::move(index);
    }
    if (index_ != nullptr) index_->byName.emplace(attribute->Name(), attribute.get());
    TiXmlAttribute* added = attribute.release();
    added->prev_ = last_;
    if (last_ != nullptr) {
        last_->next_ = added;
    } else {
        first_ = added;
    }
    last_ = added;
    ++count_;
    return *added;
}

void TiXmlAttributeSet::SetValueOrThrow(TiXmlAttribute& attribute, std::u16string_view value) {
    attribute.value_.assign(value);
}

TiXmlElement::~TiXmlElement() {
    DeleteChildren();
}

void TiXmlElement::SetAttributeOrThrow(std::u16string_view name, std::u16string_view value) {
    if (TiXmlAttribute* existing = attributes_.Find(name)) {
        TiXmlAttributeSet::SetValueOrThrow(*existing, value);
    } else {
        attributes_.AddOrThrow(name, value);
    }
}

bool TiXmlElement::SetAttribute(std::u16string_view name, std::u16string_view value) {
    try {
        SetAttributeOrThrow(name, value);
        return true;
    } catch (const std::bad_alloc&) {
        if (TiXmlDocument* document = GetDocument()) document->SetError(kXmlErrorOutOfMemory);
        return false;
    }
}

TiXmlNodePtr TiXmlElement::CloneOrThrow() const {
    auto copy = std::make_unique<TiXmlElement>();
    copy->MutableValue().assign(Value());
    for (const TiXmlAttribute* attribute = FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        copy->SetAttributeOrThrow(attribute->Name(), attribute->Value());
    }
    copy->CloneChildrenOrThrow(*this);
    return copy;
}

}  // namespace mv
