#include "platform/text/list_collation.h"

#include "platform/text/text_case.h"
#include "platform/text/text_compare.h"

namespace mv::platform {
namespace {

// A unit's class in the high half, its folded letter in the low one.
u32 CollationKey(char16_t unit) {
    const char16_t lower = LowerCaseUnit(unit);
    const u32 rank = IsLetterUnit(lower) ? 2 : (unit >= u'0' && unit <= u'9') ? 1 : 0;
    return rank << 16 | BaseLetterUnit(lower);
}

}  // namespace

i32 CompareListTexts(std::u16string_view a, std::u16string_view b) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const u32 x = CollationKey(a[i]);
        const u32 y = CollationKey(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return lstrcmpiW(a, b);
}

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace mv::platform
