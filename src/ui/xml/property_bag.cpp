#include "ui/xml/property_bag.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "platform/text/text.h"

namespace mv {
namespace {

using platform::IsAsciiDigit;
using platform::IsAsciiSpace;

// The ASCII text of the decimal number at the start of `text` after whitespace: a sign, digits
// with an optional point, an exponent when digits follow it. Empty when there is none.
std::string DecimalPrefix(std::u16string_view text, bool fraction) {
    std::size_t at = 0;
    while (at < text.size() && IsAsciiSpace(text[at]))
        ++at;
    std::string number;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        if (text[at] == u'-') number.push_back('-');
        ++at;
    }
    bool digits = false;
    while (at < text.size() && IsAsciiDigit(text[at])) {
        number.push_back(static_cast<char>(text[at++]));
        digits = true;
    }
    if (fraction && at < text.size() && text[at] == u'.') {
        number.push_back('.');
        ++at;
        while (at < text.size() && IsAsciiDigit(text[at])) {
            number.push_back(static_cast<char>(text[at++]));
            digits = true;
        }
    }
    if (!digits) return {};
    if (fraction && at + 1 < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        std::size_t exponent = at + 1;
        std::string sign;
        if (text[exponent] == u'-' || text[exponent] == u'+') {
            if (text[exponent] == u'-') sign = "-";
            ++exponent;
        }
        if (exponent < text.size() && IsAsciiDigit(text[exponent])) {
            number += 'e' + sign;
            while (exponent < text.size() && IsAsciiDigit(text[exponent]))
                number.push_back(static_cast<char>(text[exponent++]));
        }
    }
    return number;
}

template <typename Number>
bool ParseDecimal(std::u16string_view text, bool fraction, Number& value) {
    const std::string number = DecimalPrefix(text, fraction);
    if (number.empty()) return false;
    const char* first = number.data();
    const auto [end, error] = std::from_chars(first, first + number.size(), value);
    return error == std::errc() && end == first + number.size();
}

XmlString Widen(std::string_view ascii) {
    return XmlString(ascii.begin(), ascii.end());
}

}  // namespace

PropertyBag::PropertyBag(const PropertyBag& other) {
    CopyFrom(&other);
}

PropertyBag& PropertyBag::operator=(const PropertyBag& other) {
    CopyFrom(&other);
    return *this;
}

const XmlString* PropertyBag::Find(std::u16string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() ? &found->second : nullptr;
}

const char16_t* PropertyBag::GetString(std::u16string_view name, const char16_t* defaultValue) {
    const XmlString* value = Find(name);
    if (value == nullptr) return defaultValue;
    try {
        result_ = *value;
    } catch (const std::bad_alloc&) {
        return defaultValue;
    }
    return result_.c_str();
}

i32 PropertyBag::GetInt(std::u16string_view name, i32 defaultValue) const {
    const XmlString* text = Find(name);
    i32 value = 0;
    return text != nullptr && ParseDecimal(*text, false, value) ? value : defaultValue;
}

f64 PropertyBag::GetDouble(std::u16string_view name, f64 defaultValue) const {
    const XmlString* text = Find(name);
    f64 value = 0;
    return text != nullptr && ParseDecimal(*text, true, value) ? value : defaultValue;
}

StatusCode PropertyBag::SetString(std::u16string_view name, std::u16string_view value) {
    try {
        if (const auto found = entries_.find(name); found != entries_.end()) {
            found->second.assign(value);
        } else {
            entries_.emplace(XmlString(name), XmlString(value));
        }
        return kStatusOk;
    } catch (const std::bad_alloc&) {
        return kStatusOutOfMemory;
    }
}

StatusCode PropertyBag::SetInt(std::u16string_view name, i32 value) {
    std::array<char, 16> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    try {
        return SetString(name, Widen(std::string_view(text.data(), written.ptr - text.data())));
    } catch (const std::bad_alloc&) {
        return kStatusOutOfMemory;
    }
}

StatusCode PropertyBag::SetDouble(std::u16string_view name, f64 value) {
    // Fixed notation of the largest double has 309 digits before the point.
    std::array<char, 330> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6);
    try {
        return SetString(name, Widen(std::string_view(text.data(), written.ptr - text.data())));
    } catch (const std::bad_alloc&) {
        return kStatusOutOfMemory;
    }
}

StatusCode PropertyBag::CopyFrom(const PropertyBag* other) {
    if (other == nullptr) return kStatusNoPointer;
    if (other == this) return kStatusOk;
    try {
        Entries copy(other->entries_);
        entries_.swap(copy);
        return kStatusOk;
    } catch (const std::bad_alloc&) {
        return kStatusOutOfMemory;
    }
}

}  // namespace mv
