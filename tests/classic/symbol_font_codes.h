#pragma once

#include <array>
#include <string_view>

namespace mv::test {

// The characters of the symbol fonts that the older edition's drawing relies on, per face.
struct SymbolFontCodes {
    std::u16string_view face;
    const char* file;
    std::u16string_view codes;
};

inline constexpr std::array<SymbolFontCodes, 8> kSymbolFontCodes = {{
    {u"S52-1", "s52-1.ttf", u"1!EI"},
    {u"S52-2", "s52-2.ttf", u"a"},
    {u"S52-3", "s52-3.ttf", u"a"},
    {u"S52-4", "s52-4.ttf", u",>]"},
    {u"S52-5", "s52-5.ttf", u"kj+RU"},
    {u"S52-6", "s52-6.ttf", u"*tYlmnopqrsw%FVvjU"},
    {u"S52-7", "s52-7.ttf", u"a"},
    {u"Planum01", "planum01.ttf", u",P"},
}};

}  // namespace mv::test
