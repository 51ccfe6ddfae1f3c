#pragma once

#include <map>
#include <string_view>

#include "platform/int_types.h"
#include "ui/xml/status_codes.h"
#include "ui/xml/xml_string.h"

namespace mv {

// Named string values with number access in fixed formats that no locale changes: integers in
// plain decimal, doubles in fixed notation with six decimals. Names are exact, case-sensitive.
class PropertyBag {
public:
    PropertyBag() = default;
    // An empty bag that then copies `other` (stays empty when memory is refused).
    PropertyBag(const PropertyBag& other);
    PropertyBag& operator=(const PropertyBag& other);

    // The value of `name` as a copy that stays valid until the next GetString of this bag, or
    // `defaultValue` itself (null too) when the name is absent.
    const char16_t* GetString(std::u16string_view name, const char16_t* defaultValue);
    // The value read as a decimal integer (leading whitespace, a sign, digits, then anything);
    // the default when absent, not a number or beyond the 32-bit range.
    i32 GetInt(std::u16string_view name, i32 defaultValue) const;
    // The value read as a decimal number (a sign, digits with a point, an exponent); the default
    // when absent, not a decimal number (also "nan", "inf" and hexadecimal) or out of range.
    f64 GetDouble(std::u16string_view name, f64 defaultValue) const;

    // Each sets the entry, replacing the value of a present name; kStatusOutOfMemory when
    // memory is refused, the bag then as it was.
    StatusCode SetString(std::u16string_view name, std::u16string_view value);
    StatusCode SetInt(std::u16string_view name, i32 value);
    StatusCode SetDouble(std::u16string_view name, f64 value);

    // Replaces every entry by those of `other`: kStatusNoPointer for a null bag and
    // kStatusOutOfMemory when memory is refused, this bag unchanged in both cases.
    StatusCode CopyFrom(const PropertyBag* other);
    void Clear() { entries_.clear(); }

    std::size_t Count() const { return entries_.size(); }
    // The value of `name`, or null; for callers that only look.
    const XmlString* Find(std::u16string_view name) const;

private:
    struct NameLess {
        using is_transparent = void;
        bool operator()(std::u16string_view a, std::u16string_view b) const { return a < b; }
    };
    using Entries = std::map<XmlString, XmlString, NameLess,
                             XmlAllocator<std::pair<const XmlString, XmlString>>>;

    Entries entries_;
    XmlString result_;
};

}  // namespace mv
