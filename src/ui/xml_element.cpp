#include "ui/xml_element.h"

#include <algorithm>
#include <bit>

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

std::size_t TiXmlAttributeSet::SlotOf(const Index& index, std::u16string_view name) {
    const std::size_t mask = index.slots.size() - 1;
    std::size_t slot = std::hash<std::u16string_view>()(name) & mask;
    while (index.slots[slot] != nullptr && index.slots[slot]->Name() != name)
        slot = (slot + 1) & mask;
    return slot;
}

TiXmlAttribute* TiXmlAttributeSet::Find(std::u16string_view name) const {
    if (index_ != nullptr) return index_->slots[SlotOf(*index_, name)];
    for (TiXmlAttribute* attribute = first_; attribute != nullptr; attribute = attribute->next_) {
        if (attribute->Name() == name) return attribute;
    }
    return nullptr;
}

void TiXmlAttributeSet::ReserveIndexOrThrow() {
    if (count_ + 1 < kIndexFrom) return;
    if (index_ != nullptr && (count_ + 1) * 2 <= index_->slots.size()) return;
    auto index = std::make_unique<Index>();
    index->slots.resize(std::bit_ceil(std::max<std::size_t>(kIndexFrom, count_ + 1) * 2));
    for (TiXmlAttribute* old = first_; old != nullptr; old = old->next_)
        index->slots[SlotOf(*index, old->Name())] = old;
    index_ = std::move(index);
}

TiXmlAttribute& TiXmlAttributeSet::AddOrThrow(std::u16string_view name, std::u16string_view value) {
    auto attribute = std::make_unique<TiXmlAttribute>(name, value);
    ReserveIndexOrThrow();
    TiXmlAttribute* added = attribute.release();
    if (index_ != nullptr) index_->slots[SlotOf(*index_, added->Name())] = added;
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

TiXmlNodePtr TiXmlElement::CloneAloneOrThrow() const {
    auto copy = std::make_unique<TiXmlElement>();
    copy->MutableValue().assign(Value());
    for (const TiXmlAttribute* attribute = FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        copy->SetAttributeOrThrow(attribute->Name(), attribute->Value());
    }
    return copy;
}

}  // namespace mv
