#pragma once

#include <span>
#include <string_view>

namespace mv::platform {

// Letter case and letter class of UTF-16 units as the device judges them: the simple case
// mapping of the Basic Multilingual Plane, one unit at a time. A surrogate is no letter and has
// no other case.

// The lower-case form of `unit`, or `unit` itself when it has none.
char16_t LowerCaseUnit(char16_t unit);

// Lower-cases every unit of `text` in place (the device's CharLowerBuffW).
void LowerCaseInPlace(std::span<char16_t> text);

// Whether `unit` is alphabetic (the device's iswalpha).
bool IsLetterUnit(char16_t unit);

// Whether `a` and `b` have the same length and the same units once lower-cased.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace mv::platform
