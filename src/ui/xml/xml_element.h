#pragma once

#include <memory>
#include <string_view>

#include "core/map/support/owned_object.h"
#include "platform/int_types.h"
#include "ui/xml/xml_node.h"

namespace mv {

// One attribute of an element: a name and a value, both kept in the memory of the element's
// attribute set.
class TiXmlAttribute {
public:
    TiXmlAttribute(const TiXmlAttribute&) = delete;
    TiXmlAttribute& operator=(const TiXmlAttribute&) = delete;

    std::u16string_view Name() const { return {name_, nameLength_}; }
    std::u16string_view Value() const { return {value_, valueLength_}; }
    TiXmlAttribute* Next() const { return next_; }
    TiXmlAttribute* Previous() const { return prev_; }

private:
    TiXmlAttribute() = default;

    const char16_t* name_ = nullptr;
    char16_t* value_ = nullptr;
    u32 nameLength_ = 0;
    u32 valueLength_ = 0;
    TiXmlAttribute* prev_ = nullptr;
    TiXmlAttribute* next_ = nullptr;
    friend class TiXmlAttributeSet;
};

// The attributes of an element in the order they were added. They live in one block of memory
// with their names and values, so that an element costs one allocation for all of them; adding
// an attribute or a longer value may move the block, and pointers to the attributes hold only
// until the set changes. Finding one by name costs a constant time however many there are, so
// that an element with a huge attribute list still parses in linear time.
class TiXmlAttributeSet {
public:
    TiXmlAttributeSet() = default;
    TiXmlAttributeSet(const TiXmlAttributeSet&) = delete;
    TiXmlAttributeSet& operator=(const TiXmlAttributeSet&) = delete;

    TiXmlAttribute* First() const;
    TiXmlAttribute* Last() const;
    std::size_t Count() const { return block_ != nullptr ? block_->count : 0; }
    TiXmlAttribute* Find(std::u16string_view name) const;
    // Appends a new attribute of a name not yet present; refusals throw std::bad_alloc and
    // leave the set as it was.
    TiXmlAttribute& AddOrThrow(std::u16string_view name, std::u16string_view value);
    // Replaces the value of `attribute`, one of this set's; refusals throw std::bad_alloc and
    // keep the old value.
    void SetValueOrThrow(TiXmlAttribute& attribute, std::u16string_view value);
    // Makes this set a copy of `other` in a block of just the size it needs; refusals throw
    // std::bad_alloc and leave this set as it was.
    void AssignOrThrow(const TiXmlAttributeSet& other);
    // Makes this set hold the attributes of `other`, which is left empty. A set with an index
    // hands its block over whole, which saves copying a large one; any other is copied into a
    // block of just the size it needs, and `other` keeps its room for the next attributes.
    // Refusals throw std::bad_alloc and leave both sets as they were.
    void TakeOrThrow(TiXmlAttributeSet& other);

private:
    // Below this many attributes a scan is as quick as a lookup and needs no memory.
    static constexpr std::size_t kIndexFrom = 16;

    // The header of the block, followed by room for `capacity` attributes, then, from
    // kIndexFrom attributes on, the index: open addressing by the hash of the names over a
    // power-of-two table at most half full, null for a free slot; then room for
    // `unitCapacity` units of names and values.
    struct Block {
        u32 count = 0;
        u32 capacity = 0;
        u32 unitsUsed = 0;
        u32 unitCapacity = 0;
        std::size_t slotCount = 0;
        TiXmlAttribute** slots = nullptr;
        char16_t* units = nullptr;

        TiXmlAttribute* Records() { return reinterpret_cast<TiXmlAttribute*>(this + 1); }
        bool HasRoom(std::size_t records, std::size_t moreUnits) const {
            return capacity - count >= records && unitCapacity - unitsUsed >= moreUnits;
        }
    };
    using BlockPtr = OwnedObject<Block>;

    static BlockPtr NewBlockOrThrow(std::size_t capacity, std::size_t units);
    static std::size_t SlotOf(const Block& block, std::u16string_view name);
    // Stores `text` after the units in use; the block has room for it.
    static char16_t* Store(Block& block, std::u16string_view text);
    // Appends an attribute to a block that has room for it.
    static TiXmlAttribute& Append(Block& block, std::u16string_view name,
                                  std::u16string_view value);
    std::size_t UnitsInUse() const;
    // A block of the sizes given holding these attributes, their texts packed together.
    BlockPtr CopyOrThrow(std::size_t capacity, std::size_t units) const;
    // Makes room for `records` more attributes and `units` more units. The block it replaced
    // is handed back, for the caller to keep while it may still read texts from it; refusals
    // throw std::bad_alloc and leave the set as it was.
    BlockPtr MakeRoomOrThrow(std::size_t records, std::size_t units);

    BlockPtr block_;
};

// An element: a tag name (the node's value), its attributes and its children.
class TiXmlElement : public TiXmlNode {
public:
    TiXmlElement() : TiXmlNode(TiXmlNodeType::Element) {}
    // Deletes the children, then the attributes.
    ~TiXmlElement() override;

    const TiXmlAttributeSet& Attributes() const { return attributes_; }
    TiXmlAttribute* FirstAttribute() const { return attributes_.First(); }
    TiXmlAttribute* FindAttribute(std::u16string_view name) const { return attributes_.Find(name); }
    // The value of the attribute `name`, or null when there is none.
    const TiXmlAttribute* Attribute(std::u16string_view name) const { return FindAttribute(name); }

    // Replaces the value of the attribute `name`, which keeps its place, or appends a new one.
    // When memory is refused the set stays as it was, code 3 is recorded on the element's
    // document and the result is false.
    bool SetAttribute(std::u16string_view name, std::u16string_view value);
    // The same, throwing std::bad_alloc instead.
    void SetAttributeOrThrow(std::u16string_view name, std::u16string_view value);

    TiXmlNodePtr CloneAloneOrThrow() const override;

private:
    TiXmlAttributeSet attributes_;
    friend class XmlParser;
};

}  // namespace mv
