#include "platform/text/text.h"

#include <algorithm>

namespace mv::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at `at` and moves past it. An ill-formed sequence yields U+FFFD and is
// consumed only as far as it could still have been valid, so that the next lead byte starts over.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const u8 lead = static_cast<u8>(text[at++]);
    if (lead < 0x80) return lead;
    std::size_t trailing = 0;
    char32_t code = 0;
    // The first trailing byte's range also rules out overlong forms, surrogates and values
    // beyond U+10FFFF.
    u8 low = 0x80;
    u8 high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    for (std::size_t i = 0; i < trailing; ++i) {
        if (at >= text.size()) return kReplacement;
        const u8 next = static_cast<u8>(text[at]);
        if (next < low || next > high) return kReplacement;
        code = (code << 6) | (next & 0x3F);
        ++at;
        low = 0x80;
        high = 0xBF;
    }
    return code;
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }
}

void AppendUtf8(std::string& out, char32_t code) {
    const auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

char16_t FoldAscii(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size())
        AppendUtf16(out, DecodeUtf8(text, at));
    return out;
}

char32_t DecodeUtf16(std::u16string_view text, std::size_t& at) {
    const char16_t unit = text[at++];
    if (IsHighSurrogate(unit) && at < text.size() && IsLowSurrogate(text[at])) {
        return 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[at++]} - 0xDC00);
    }
    return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacement : char32_t{unit};
}

void AppendUnicodeEscape(std::string& out, char16_t unit) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out.push_back(kDigits[(unit >> shift) & 0xF]);
    }
}

std::string QuotedUtf8(std::u16string_view text) {
    std::string quoted = "\"";
    std::size_t plain = 0;  // the start of the units not yet written
    const auto flush = [&](std::size_t end) {
        quoted += Utf16ToUtf8(text.substr(plain, end - plain));
        plain = end + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const char* escape = unit == u'"'    ? "\\\""
                             : unit == u'\\' ? "\\\\"
                             : unit == u'\n' ? "\\n"
                             : unit == u'\r' ? "\\r"
                             : unit == u'\t' ? "\\t"
                                             : nullptr;
        const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
        if (escape == nullptr && !control) continue;
        flush(i);
        if (escape != nullptr) {
            quoted += escape;
        } else {
            AppendUnicodeEscape(quoted, unit);
        }
    }
    flush(text.size());
    return quoted + '"';
}

std::size_t Utf8CutLength(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t length = limit;
    while (length > 0 && (static_cast<u8>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size())
        AppendUtf8(out, DecodeUtf16(text, at));
    return out;
}

std::size_t TextLength(const char16_t* text) {
    return text == nullptr ? 0 : std::char_traits<char16_t>::length(text);
}

std::size_t CopyText(char16_t* buffer, std::size_t capacity, const char16_t* text) {
    if (buffer == nullptr || capacity == 0) return 0;
    std::size_t copied = 0;
    if (text != nullptr) {
        while (copied + 1 < capacity && text[copied] != u'\0') {
            buffer[copied] = text[copied];
            ++copied;
        }
    }
    buffer[copied] = u'\0';
    return copied;
}

i32 CompareIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    const auto [inA, inB] =
        std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
    if (inA != a.end() && inB != b.end()) return FoldAscii(*inA) < FoldAscii(*inB) ? -1 : 1;
    if (inA != a.end()) return 1;
    if (inB != b.end()) return -1;
    return 0;
}

}  // namespace mv::platform
