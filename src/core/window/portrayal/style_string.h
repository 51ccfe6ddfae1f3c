#pragma once

#include <span>
#include <string_view>

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

// Where ParseStyleString writes the values of one style of an object's style text. Each value is
// written only when its destination is given (a non-empty span, a non-null pointer); a key whose
// value has no destination is read all the same and dropped.
//
// A style is "#" followed by fields, each a key character, its value and one separator character:
//   f  font name up to the next ":", then the text size in points
//   r  colour as hexadecimal RRGGBB
//   s  glyph codes separated by ":"; the list keeps counting over several "s" fields
//   d  a selector ("x" the dx list, any other the dy list), then lengths separated by ":"
//   p  lengths separated by ":"
//   x, y, w, o  one number each (hundredths of a millimetre; o in degrees)
//   z  size factor, applied to the text size once the style ends
//   *  the style's flag: the object's own colour and width attributes override the style's
//   e, b  a number, a  a character and an integer, l, m, n, t  an integer: read and dropped
//   k  anything up to "}", which is the field's separator
struct TextStyle {
    // Zero-terminated; a longer name is cut to fit.
    std::span<char16_t> fontName;
    f64* size = nullptr;
    // Entry 0 the count, then the codes; codes beyond the span are dropped.
    std::span<u16> codes;
    // Entry 0 the count (as f64), then the values; values beyond the span are dropped. One buffer
    // may serve two keys: the later field then wins.
    std::span<f64> dx;
    std::span<f64> dy;
    std::span<f64> p;
    platform::ColourRef* colour = nullptr;
    f64* x = nullptr;
    f64* y = nullptr;
    f64* w = nullptr;
    f64* o = nullptr;
};

// Reads the style that begins at text[0] (its "#") up to the next style's "#" or the end of the
// text. Returns the style's flag: true when it has the key "*".
bool ParseStyleString(std::u16string_view text, const TextStyle& into);

// The most styles one object's style text gives.
inline constexpr std::size_t kMaxStyles = 16;

// Splits a style text into its styles, each from its "#" to the end of the text; the next style
// begins at the first "#" after the current one's. A text that does not begin with "#" has no
// styles; one that begins with "##" is read from its second character. At most `starts.size()`
// styles; returns how many.
std::size_t SplitStyles(std::u16string_view text, std::span<std::u16string_view> starts);

}  // namespace mv
