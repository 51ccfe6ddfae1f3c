#include "classic/fonts/mark_name.h"

namespace mv::classic {
namespace {

// The text read word by word as a formatted scan reads it: blanks (and the ':' that stand for
// them) skipped before each field.
class MarkFields {
public:
    explicit MarkFields(std::u16string_view text) : text_(text) {}

    std::u16string_view Word() {
        SkipBlanks();
        std::size_t end = 0;
        while (end < text_.size() && !IsBlank(text_[end]))
            ++end;
        const std::u16string_view word = text_.substr(0, end);
        text_.remove_prefix(end);
        return word;
    }
    // A decimal number with an optional sign, of `least` to `most`; none otherwise.
    std::optional<i32> Number(i32 least, i32 most) {
        SkipBlanks();
        bool negative = false;
        if (!text_.empty() && (text_.front() == u'-' || text_.front() == u'+')) {
            negative = text_.front() == u'-';
            text_.remove_prefix(1);
        }
        i64 value = 0;
        std::size_t digits = 0;
        while (digits < text_.size() && text_[digits] >= u'0' && text_[digits] <= u'9') {
            value = value * 10 + (text_[digits] - u'0');
            if (value > most + i64{1}) value = most + i64{1};
            ++digits;
        }
        text_.remove_prefix(digits);
        if (digits == 0) return std::nullopt;
        if (negative) value = -value;
        if (value < least || value > most) return std::nullopt;
        return static_cast<i32>(value);
    }

private:
    static bool IsBlank(char16_t c) { return c == u':' || c == u' ' || (c >= u'\t' && c <= u'\r'); }
    void SkipBlanks() {
        while (!text_.empty() && IsBlank(text_.front()))
            text_.remove_prefix(1);
    }

    std::u16string_view text_;
};

}  // namespace

MarkDrawing ReadMarkName(std::u16string_view name) {
    const std::size_t bar = name.find(u'|');
    if (bar == std::u16string_view::npos) return {std::nullopt, name};
    MarkFields fields(name.substr(0, bar));
    const std::u16string_view face = fields.Word();
    if (face.empty() || face.size() > kMaxMarkFace) return {std::nullopt, name};
    const std::optional<i32> size = fields.Number(1, kMaxMarkSize);
    const std::optional<i32> code = size ? fields.Number(1, 0xFFFF) : std::nullopt;
    if (!code) return {std::nullopt, name};
    return {MarkSymbol{std::u16string(face), *size, static_cast<char16_t>(*code)},
            name.substr(bar + 1)};
}

}  // namespace mv::classic
