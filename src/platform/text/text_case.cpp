#include "platform/text/text_case.h"

#include <algorithm>

#include "platform/text/text_case_tables.h"

namespace mv::platform {

char16_t LowerCaseUnit(char16_t unit) {
    if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit;
    const auto run = std::lower_bound(kLowerCaseRuns.begin(), kLowerCaseRuns.end(), unit,
                                      [](const CaseRun& r, char16_t u) { return r.last < u; });
    if (run == kLowerCaseRuns.end() || unit < run->first) return unit;
    if ((unit - run->first) % run->stride != 0) return unit;
    return static_cast<char16_t>(unit + run->delta);
}

void LowerCaseInPlace(std::span<char16_t> text) {
    for (char16_t& unit : text)
        unit = LowerCaseUnit(unit);
}

bool IsLetterUnit(char16_t unit) {
    if (unit < 0x80) return (unit | 0x20) >= u'a' && (unit | 0x20) <= u'z';
    const auto range = std::lower_bound(kLetterRanges.begin(), kLetterRanges.end(), unit,
                                        [](const UnitRange& r, char16_t u) { return r.last < u; });
    return range != kLetterRanges.end() && unit >= range->first;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
               return x == y || LowerCaseUnit(x) == LowerCaseUnit(y);
           });
}

}  // namespace mv::platform
