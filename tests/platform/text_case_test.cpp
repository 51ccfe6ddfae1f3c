#include "platform/text/text_case.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <string>

namespace mv {
namespace {

using platform::EqualIgnoringCase;
using platform::IsLetterUnit;
using platform::LowerCaseInPlace;
using platform::LowerCaseUnit;

// The tables are our own; the C library's Unicode locale is the reference they must agree with
// on every unit of the Basic Multilingual Plane outside the surrogates.
class CUtf8Locale {
public:
    CUtf8Locale() : previous_(std::setlocale(LC_CTYPE, nullptr)) {
        available_ = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    }
    ~CUtf8Locale() { std::setlocale(LC_CTYPE, previous_.c_str()); }
    bool available() const { return available_; }

private:
    std::string previous_;
    bool available_ = false;
};

bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

TEST(TextCase, LowerCaseAgreesWithTheUnicodeLocaleOnEveryUnit) {
    CUtf8Locale locale;
    ASSERT_TRUE(locale.available());
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        if (IsSurrogate(unit)) continue;
        ASSERT_EQ(static_cast<char32_t>(LowerCaseUnit(static_cast<char16_t>(unit))),
                  static_cast<char32_t>(std::towlower(static_cast<wint_t>(unit))))
            << std::hex << static_cast<unsigned>(unit);
    }
}

TEST(TextCase, LettersAgreeWithTheUnicodeLocaleOnEveryUnit) {
    CUtf8Locale locale;
    ASSERT_TRUE(locale.available());
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        if (IsSurrogate(unit)) continue;
        ASSERT_EQ(IsLetterUnit(static_cast<char16_t>(unit)),
                  std::iswalpha(static_cast<wint_t>(unit)) != 0)
            << std::hex << static_cast<unsigned>(unit);
    }
}

TEST(TextCase, SurrogatesAreNeitherLettersNorCased) {
    for (char16_t unit : {u'\xD800', u'\xDBFF', u'\xDC00', u'\xDFFF'}) {
        EXPECT_EQ(LowerCaseUnit(unit), unit);
        EXPECT_FALSE(IsLetterUnit(unit));
    }
}

TEST(TextCase, LowerCasesWholeTextsAndComparesIgnoringCase) {
    std::u16string text = u"GPS Москва ÀÉ İ Ω";
    LowerCaseInPlace(text);
    // The dotted capital I has no one-unit lower case but the plain i.
    EXPECT_EQ(text, u"gps москва àé i ω");

    EXPECT_TRUE(EqualIgnoringCase(u"GPS", u"gps"));
    EXPECT_TRUE(EqualIgnoringCase(u"МЕНЮ", u"меню"));
    EXPECT_TRUE(EqualIgnoringCase(u"", u""));
    EXPECT_FALSE(EqualIgnoringCase(u"gps", u"gps "));
    EXPECT_FALSE(EqualIgnoringCase(u"gps", u"gpt"));
}

}  // namespace
}  // namespace mv
