#include "platform/device/device_info.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/scoped_env.h"

namespace mv::platform {
namespace {

using Env = std::optional<std::string>;

TEST(SystemLanguageName, NamesTheLanguageOfLangsLanguageCode) {
    const struct {
        Env lang;
        std::u16string name;
    } cases[] = {
        {"ru_RU.UTF-8", u"Russian"},
        {"ru", u"Russian"},
        {"en_GB.UTF-8", u"English"},
        {"C", u"English"},
        {"C.UTF-8", u"English"},
        {"POSIX", u"English"},
        {std::nullopt, u"English"},
        {"", u"English"},
        {"de_DE@euro", u"German"},
        {"fr_FR.UTF-8", u"French"},
        {"es_ES", u"Spanish"},
        {"it_IT", u"Italian"},
        {"pl_PL.UTF-8", u"Polish"},
        {"uk_UA.UTF-8", u"Ukrainian"},
        {"nl_NL.UTF-8", u"nl"},
        {"kok_IN", u"kok"},
        // A code that only begins like a known one is another language.
        {"rus", u"rus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang.value_or("(unset)"));
        const test::ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(SystemLanguageName(), c.name);
    }
}

TEST(DeviceInfo, OemTextAndSystemVersionAreLinuxAndFiveUnlessTheEnvironmentSaysOtherwise) {
    const struct {
        Env oem;
        std::u16string oemText;
        Env osMajor;
        u32 major;
    } cases[] = {
        {std::nullopt, u"Linux", std::nullopt, 5}, {"X500V03", u"X500V03", "4", 4},
        {"AnyData Net", u"AnyData Net", "0", 0},   {"", u"", "99", 99},
        {"Карманный", u"Карманный", "100", 5},     {std::nullopt, u"Linux", "four", 5},
        {std::nullopt, u"Linux", "4 ", 5},         {std::nullopt, u"Linux", "-4", 5},
        {std::nullopt, u"Linux", "", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.osMajor.value_or("(unset)"));
        const test::ScopedEnv oem("MARAVEL_OEMINFO", c.oem);
        const test::ScopedEnv major("MARAVEL_OSMAJOR", c.osMajor);
        EXPECT_EQ(OemInfo(), c.oemText);
        EXPECT_EQ(OsMajorVersion(), c.major);
    }
}

}  // namespace
}  // namespace mv::platform
