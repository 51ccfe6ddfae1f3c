#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/xml_node.h"

namespace mv {

// One attribute of an element: a name and a value.
class TiXmlAttribute : public TiXmlBase {
public:
    TiXmlAttribute(std::u16string_view name, std::u16string_view value)
        : name_(name), value_(value) {}

    std::u16string_view Name() const { return name_; }
    std::u16string_view Value() const { return value_; }
    TiXmlAttribute* Next() const { return next_; }
    TiXmlAttribute* Previous() const { return prev_; }

private:
    XmlString name_;
    XmlString value_;
    TiXmlAttribute* prev_ = nullptr;
    TiXmlAttribute* next_ = nullptr;
    friend class TiXmlAttributeSet;
};

// The attributes of an element in the order they were added. Finding one by name costs a
// constant time however many there are, so that an element with a huge attribute list still
// parses in linear time.
class TiXmlAttributeSet {
public:
    TiXmlAttributeSet() = default;
    ~TiXmlAttributeSet();
    TiXmlAttributeSet(const TiXmlAttributeSet&) = delete;
    TiXmlAttributeSet& operator=(const TiXmlAttributeSet&) = delete;

    TiXmlAttribute* First() const { return first_; }
    TiXmlAttribute* Last() const { return last_; }
    TiXmlAttribute* Find(std::u16string_view name) const;
    // Appends a new attribute of a name not yet present; refusals throw std::bad_alloc and
    // leave the set as it was.
    TiXmlAttribute& AddOrThrow(std::u16string_view name, std::u16string_view value);
    // Replaces the value of `attribute`; refusals throw std::bad_alloc and keep the old value.
    static void SetValueOrThrow(TiXmlAttribute& attribute, std::u16string_view value);

private:
    // Below this many attributes a scan is as quick as a lookup and needs no memory.
    static constexpr std::size_t kIndexFrom = 16;

    // Open addressing over the attributes by the hash of their names: a power-of-two table at
    // most half full, null for a free slot.
    struct Index : XmlHeapObject {
        std::vector<TiXmlAttribute*, XmlAllocator<TiXmlAttribute*>> slots;
    };
    static std::size_t SlotOf(const Index& index, std::u16string_view name);
    // Makes room for one more attribute; refusals throw std::bad_alloc, the index as it was.
    void ReserveIndexOrThrow();

    TiXmlAttribute* first_ = nullptr;
    TiXmlAttribute* last_ = nullptr;
    std::size_t count_ = 0;
    std::unique_ptr<Index> index_;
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
};

}  // namespace mv
