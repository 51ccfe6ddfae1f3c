#include "core/window/portrayal/style_string.h"

#include <algorithm>

#include "core/window/portrayal/text_numbers.h"

namespace mv {
namespace {

// A read position in one style text. Reading never passes the end: at the end Take gives 0 and
// stays, and the number readers read nothing.
class StyleReader {
public:
    explicit StyleReader(std::u16string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char16_t Peek() const { return AtEnd() ? u'\0' : text_[pos_]; }
    char16_t Take() { return AtEnd() ? u'\0' : text_[pos_++]; }

    // Moves to just past the next `c`, or to the end when there is none (`found` tells which).
    // Returns what it passed.
    std::u16string_view TakeUntil(char16_t c, bool& found) {
        const std::size_t at = std::min(text_.find(c, pos_), text_.size());
        const std::u16string_view passed = text_.substr(pos_, at - pos_);
        found = at < text_.size();
        pos_ = found ? at + 1 : at;
        return passed;
    }
    // Moves onto the next `c` (or the end) without passing it.
    void SkipTo(char16_t c) { pos_ = std::min(text_.find(c, pos_), text_.size()); }

    // A number as wcstod reads one, an integer as wcstoul does; at the end, or without a
    // number, 0 and nothing is read.
    f64 Decimal() {
        f64 value = 0.0;
        pos_ += ReadDecimal(text_.substr(pos_), value);
        return value;
    }
    u32 Integer(u32 base) {
        u32 value = 0;
        pos_ += ReadUnsigned(text_.substr(pos_), base, value);
        return value;
    }

private:
    std::u16string_view text_;
    std::size_t pos_ = 0;
};

// A list of numbers separated by ":" into entries 1, 2, ... of `list`, their count into entry 0.
void ReadValueList(StyleReader& reader, std::span<f64> list) {
    std::size_t count = 0;
    do {
        const f64 value = reader.Decimal();
        if (count + 1 < list.size()) list[++count] = value;
    } while (reader.Peek() == u':' && reader.Take() == u':');
    if (!list.empty()) list[0] = static_cast<f64>(count);
}

// Codes separated by ":", appended to the list: entry 0 counts them all.
void ReadCodeList(StyleReader& reader, std::span<u16> codes) {
    do {
        const u32 value = reader.Integer(10);
        if (codes.empty()) continue;
        const std::size_t count = codes[0];
        if (count + 1 < codes.size()) {
            codes[count + 1] = static_cast<u16>(value);
            codes[0] = static_cast<u16>(count + 1);
        }
    } while (reader.Peek() == u':' && reader.Take() == u':');
}

void CopyName(std::u16string_view name, std::span<char16_t> into) {
    if (into.empty()) return;
    const std::size_t length = std::min(name.size(), into.size() - 1);
    std::copy_n(name.begin(), length, into.begin());
    into[length] = u'\0';
}

// 0xRRGGBB as written in a style to the colour's 0x00BBGGRR.
platform::ColourRef StyleColour(u32 rgb) {
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

template <typename T>
void Store(T* destination, T value) {
    if (destination != nullptr) *destination = value;
}

}  // namespace

bool ParseStyleString(std::u16string_view text, const TextStyle& into) {
    StyleReader reader(text);
    reader.Take();  // the style's "#"
    f64 sizeFactor = 1.0;
    bool flag = false;
    while (!reader.AtEnd()) {
        const char16_t key = reader.Take();
        switch (key) {
            case u'f': {
                bool sized = false;
                CopyName(reader.TakeUntil(u':', sized), into.fontName);
                if (sized) Store(into.size, reader.Decimal());
                break;
            }
            case u'r':
                Store(into.colour, StyleColour(reader.Integer(16)));
                break;
            case u's':
                ReadCodeList(reader, into.codes);
                break;
            case u'd':
                if (reader.AtEnd()) break;
                ReadValueList(reader, reader.Take() == u'x' ? into.dx : into.dy);
                break;
            case u'p':
                ReadValueList(reader, into.p);
                break;
            case u'x':
                Store(into.x, reader.Decimal());
                break;
            case u'y':
                Store(into.y, reader.Decimal());
                break;
            case u'w':
                Store(into.w, reader.Decimal());
                break;
            case u'o':
                Store(into.o, reader.Decimal());
                break;
            case u'z':
                sizeFactor = reader.Decimal();
                break;
            case u'*':
                flag = true;
                break;
            case u'e':
            case u'b':
                reader.Decimal();
                break;
            case u'a':
                if (reader.AtEnd()) break;
                reader.Take();
                reader.Integer(10);
                break;
            case u'l':
            case u'm':
            case u'n':
            case u't':
                reader.Integer(10);
                break;
            case u'k':
                reader.SkipTo(u'}');
                break;
            default:
                break;
        }
        // One separator ends each field; a "#" ends the style.
        if (reader.AtEnd() || reader.Take() == u'#') break;
    }
    if (into.size != nullptr) *into.size *= sizeFactor;
    return flag;
}

std::size_t SplitStyles(std::u16string_view text, std::span<std::u16string_view> starts) {
    if (text.empty() || text[0] != u'#') return 0;
    if (text.size() > 1 && text[1] == u'#') text.remove_prefix(1);
    std::size_t count = 0;
    std::size_t at = 0;
    while (at != std::u16string_view::npos && count < starts.size()) {
        starts[count++] = text.substr(at);
        at = text.find(u'#', at + 1);
    }
    return count;
}

}  // namespace mv
