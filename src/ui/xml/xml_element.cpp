#include "ui/xml/xml_element.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "ui/xml/xml_document.h"

namespace mv {

namespace {

// Room that a set built one attribute at a time starts with.
constexpr std::size_t kFirstCapacity = 4;
constexpr std::size_t kFirstUnits = 64;

}  // namespace

TiXmlAttributeSet::BlockPtr TiXmlAttributeSet::NewBlockOrThrow(std::size_t capacity,
                                                               std::size_t units) {
    static_assert(sizeof(Block) % alignof(TiXmlAttribute) == 0);
    static_assert(sizeof(TiXmlAttribute) % alignof(TiXmlAttribute*) == 0);
    static_assert(std::is_trivially_destructible_v<TiXmlAttribute>);
    // A slot is a pointer to an attribute.
    constexpr u64 kSlotBytes = sizeof(TiXmlAttribute*);  // NOLINT(bugprone-sizeof-expression)
    // The counts are 32-bit, and so is the size of the block.
    constexpr u64 kMaxBytes = 0xFFFFFFFFu;
    if (capacity > kMaxBytes || units > kMaxBytes) throw std::bad_alloc();
    const std::size_t slots = capacity < kIndexFrom ? 0 : std::bit_ceil(capacity * 2);
    const u64 room = u64{capacity} * sizeof(TiXmlAttribute) + u64{slots} * kSlotBytes +
                     u64{units} * sizeof(char16_t);
    if (sizeof(Block) + room > kMaxBytes) throw std::bad_alloc();
    BlockPtr block = MakeOwnedWithRoom<Block>(MV_ALLOC_TAG, room);
    if (block == nullptr) throw std::bad_alloc();
    block->capacity = static_cast<u32>(capacity);
    block->unitCapacity = static_cast<u32>(units);
    std::byte* after = reinterpret_cast<std::byte*>(block->Records() + capacity);
    if (slots != 0) {
        block->slots = reinterpret_cast<TiXmlAttribute**>(after);
        block->slotCount = slots;
        std::uninitialized_fill_n(block->slots, slots, nullptr);
        after += slots * kSlotBytes;
    }
    block->units = reinterpret_cast<char16_t*>(after);
    return block;
}

std::size_t TiXmlAttributeSet::SlotOf(const Block& block, std::u16string_view name) {
    const std::size_t mask = block.slotCount - 1;
    std::size_t slot = std::hash<std::u16string_view>()(name) & mask;
    while (block.slots[slot] != nullptr && block.slots[slot]->Name() != name)
        slot = (slot + 1) & mask;
    return slot;
}

char16_t* TiXmlAttributeSet::Store(Block& block, std::u16string_view text) {
    char16_t* at = block.units + block.unitsUsed;
    std::char_traits<char16_t>::copy(at, text.data(), text.size());
    block.unitsUsed += static_cast<u32>(text.size());
    return at;
}

TiXmlAttribute& TiXmlAttributeSet::Append(Block& block, std::u16string_view name,
                                          std::u16string_view value) {
    TiXmlAttribute* records = block.Records();
    auto* added = new (records + block.count) TiXmlAttribute;
    added->name_ = Store(block, name);
    added->nameLength_ = static_cast<u32>(name.size());
    added->value_ = Store(block, value);
    added->valueLength_ = static_cast<u32>(value.size());
    if (block.count != 0) {
        added->prev_ = &records[block.count - 1];
        added->prev_->next_ = added;
    }
    ++block.count;
    if (block.slots != nullptr) block.slots[SlotOf(block, name)] = added;
    return *added;
}

TiXmlAttribute* TiXmlAttributeSet::First() const {
    return Count() != 0 ? block_->Records() : nullptr;
}

TiXmlAttribute* TiXmlAttributeSet::Last() const {
    return Count() != 0 ? block_->Records() + (block_->count - 1) : nullptr;
}

TiXmlAttribute* TiXmlAttributeSet::Find(std::u16string_view name) const {
    if (block_ == nullptr) return nullptr;
    if (block_->slots != nullptr) return block_->slots[SlotOf(*block_, name)];
    TiXmlAttribute* const records = block_->Records();
    for (TiXmlAttribute* attribute = records; attribute != records + block_->count; ++attribute) {
        if (attribute->Name() == name) return attribute;
    }
    return nullptr;
}

std::size_t TiXmlAttributeSet::UnitsInUse() const {
    std::size_t units = 0;
    for (const TiXmlAttribute* attribute = First(); attribute != nullptr;
         attribute = attribute->next_) {
        units += attribute->nameLength_ + attribute->valueLength_;
    }
    return units;
}

TiXmlAttributeSet::BlockPtr TiXmlAttributeSet::CopyOrThrow(std::size_t capacity,
                                                           std::size_t units) const {
    BlockPtr copy = NewBlockOrThrow(capacity, units);
    for (const TiXmlAttribute* attribute = First(); attribute != nullptr;
         attribute = attribute->next_) {
        Append(*copy, attribute->Name(), attribute->Value());
    }
    return copy;
}

TiXmlAttributeSet::BlockPtr TiXmlAttributeSet::MakeRoomOrThrow(std::size_t records,
                                                               std::size_t units) {
    if (block_ != nullptr && block_->HasRoom(records, units)) return nullptr;
    // Twice what is needed of both keeps a set built one attribute at a time linear; the texts
    // are packed anew, so that replaced values leave nothing behind.
    BlockPtr grown = CopyOrThrow(std::max((Count() + records) * 2, kFirstCapacity),
                                 std::max((UnitsInUse() + units) * 2, kFirstUnits));
    std::swap(grown, block_);
    return grown;
}

TiXmlAttribute& TiXmlAttributeSet::AddOrThrow(std::u16string_view name, std::u16string_view value) {
    const BlockPtr replaced = MakeRoomOrThrow(1, name.size() + value.size());
    return Append(*block_, name, value);
}

void TiXmlAttributeSet::SetValueOrThrow(TiXmlAttribute& attribute, std::u16string_view value) {
    if (value.size() <= attribute.valueLength_) {
        std::char_traits<char16_t>::move(attribute.value_, value.data(), value.size());
        attribute.valueLength_ = static_cast<u32>(value.size());
        return;
    }
    const std::size_t index = &attribute - block_->Records();
    const BlockPtr replaced = MakeRoomOrThrow(0, value.size());
    TiXmlAttribute& moved = block_->Records()[index];
    moved.value_ = Store(*block_, value);
    moved.valueLength_ = static_cast<u32>(value.size());
}

void TiXmlAttributeSet::AssignOrThrow(const TiXmlAttributeSet& other) {
    block_ = other.Count() != 0 ? other.CopyOrThrow(other.Count(), other.UnitsInUse()) : nullptr;
}

void TiXmlAttributeSet::TakeOrThrow(TiXmlAttributeSet& other) {
    if (other.block_ == nullptr) {
        block_.reset();
        return;
    }
    if (other.block_->slots != nullptr) {
        block_ = std::move(other.block_);
        return;
    }
    AssignOrThrow(other);
    other.block_->count = 0;
    other.block_->unitsUsed = 0;
}

TiXmlElement::~TiXmlElement() {
    DeleteChildren();
}

void TiXmlElement::SetAttributeOrThrow(std::u16string_view name, std::u16string_view value) {
    if (TiXmlAttribute* existing = attributes_.Find(name)) {
        attributes_.SetValueOrThrow(*existing, value);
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
    auto copy = NewWithValueOrThrow<TiXmlElement>(Value());
    copy->attributes_.AssignOrThrow(attributes_);
    return copy;
}

}  // namespace mv
