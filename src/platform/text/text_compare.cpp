#include "platform/text/text_compare.h"

#include "platform/text/text_case.h"

namespace mv::platform {
namespace {

// Base letters of U+00C0..U+00FF and U+0100..U+017F; '.' keeps the unit (ligatures, eth, thorn,
// sharp s, and the signs of multiplication and division).
constexpr std::u16string_view kLatin1Bases =
    u"aaaaaa.ceeeeiiii.nooooo.ouuuuy..aaaaaa.ceeeeiiii.nooooo.ouuuuy.y";
constexpr std::u16string_view kExtendedABases =
    u"aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii..jjkkkllllllllllnnnnnnnnnoooooo..rrrrrr"
    u"ssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

static_assert(kLatin1Bases.size() == 0x40);
static_assert(kExtendedABases.size() == 0x80);

char16_t Base(char16_t unit, std::u16string_view table, char16_t first) {
    const char16_t base = table[unit - first];
    return base == u'.' ? unit : base;
}

template <typename Key>
i32 CompareBy(std::u16string_view a, std::u16string_view b, Key key) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t x = key(a[i]);
        const char16_t y = key(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

char16_t BaseLetterUnit(char16_t unit) {
    if (unit >= 0xC0 && unit <= 0xFF) return Base(unit, kLatin1Bases, 0xC0);
    if (unit >= 0x100 && unit <= 0x17F) return Base(unit, kExtendedABases, 0x100);
    if (unit == u'ё') return u'е';
    return unit;
}

i32 lstrcmpiW(std::u16string_view a, std::u16string_view b) {
    if (const i32 folded =
            CompareBy(a, b, [](char16_t u) { return BaseLetterUnit(LowerCaseUnit(u)); });
        folded != 0) {
        return folded;
    }
    if (const i32 lower = CompareBy(a, b, LowerCaseUnit); lower != 0) return lower;
    return CompareBy(a, b, [](char16_t u) { return u; });
}

}  // namespace mv::platform
