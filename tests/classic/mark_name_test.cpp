// What a classic mark's name asks to be drawn: a symbol of a font with its label, or the flag
// with the whole name as its label.
#include "classic/fonts/mark_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mv {
namespace {

struct MarkNameCase {
    const char* what;
    std::u16string name;
    std::optional<classic::MarkSymbol> symbol;
    std::u16string label;
};

TEST(ClassicMarkName, ReadsTheSymbolOrFallsBackToTheFlag) {
    const std::u16string longFace(32, u'F');
    const std::u16string face31(31, u'F');
    const MarkNameCase cases[] = {
        {"face, size and code", u"S52-5:12:107|Church", classic::MarkSymbol{u"S52-5", 12, 107},
         u"Church"},
        {"no bar: the flag", u"Home", std::nullopt, u"Home"},
        {"blanks part the fields too", u"S52-5 12 107|x", classic::MarkSymbol{u"S52-5", 12, 107},
         u"x"},
        {"an empty label", u"S52-5:12:107|", classic::MarkSymbol{u"S52-5", 12, 107}, u""},
        {"the code ends at its digits", u"S52-5:12:107abc|L",
         classic::MarkSymbol{u"S52-5", 12, 107}, u"L"},
        {"the largest code", u"S52-5:1:65535|L", classic::MarkSymbol{u"S52-5", 1, 0xFFFF}, u"L"},
        {"a face of 31 characters", face31 + u":12:65|L", classic::MarkSymbol{face31, 12, 65},
         u"L"},
        {"a face of 32 characters", longFace + u":12:65|L", std::nullopt, longFace + u":12:65|L"},
        {"no code", u"S52-5:12|x", std::nullopt, u"S52-5:12|x"},
        {"no face", u"|x", std::nullopt, u"|x"},
        {"a size of 0", u"S52-5:0:65|x", std::nullopt, u"S52-5:0:65|x"},
        {"a negative size", u"S52-5:-5:65|x", std::nullopt, u"S52-5:-5:65|x"},
        {"a size beyond the largest", u"S52-5:256:65|x", std::nullopt, u"S52-5:256:65|x"},
        {"a size of many digits", u"S52-5:99999999999999999999:65|x", std::nullopt,
         u"S52-5:99999999999999999999:65|x"},
        {"a code of 0", u"S52-5:12:0|x", std::nullopt, u"S52-5:12:0|x"},
        {"a code beyond 16 bits", u"S52-5:12:65536|x", std::nullopt, u"S52-5:12:65536|x"},
        {"a code that is no number", u"S52-5:12:abc|x", std::nullopt, u"S52-5:12:abc|x"},
    };
    for (const MarkNameCase& c : cases) {
        const classic::MarkDrawing drawing = classic::ReadMarkName(c.name);
        EXPECT_EQ(drawing.symbol, c.symbol) << c.what;
        EXPECT_EQ(std::u16string(drawing.label), c.label) << c.what;
    }
}

}  // namespace
}  // namespace mv
