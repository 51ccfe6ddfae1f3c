#include "app/settings/login_scrambling.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scoped_env.h"

namespace mv {
namespace {

TEST(LoginScrambling, EncodesTheLoginThenTheSeparatorAndThePassword) {
    const struct {
        std::u16string login;
        std::u16string password;
        std::u16string stored;
    } cases[] = {
        {u"user", u"pass", u"051c07041908141e07"},
        {u"user", u"", u"051c0704"},
        // Without a login nothing is kept, not even the password.
        {u"", u"pass", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeLogin(c.login, c.password, kLoginKey), c.stored);
        const ServiceLogin decoded = DecodeLogin(c.stored, kLoginKey);
        EXPECT_EQ(decoded.login, c.login);
        EXPECT_EQ(decoded.password, c.login.empty() ? u"" : c.password);
    }
}

TEST(LoginScrambling, DecodingSplitsAtTheFirstSeparatorAfterTheFirstCharacter) {
    const struct {
        std::u16string login;
        std::u16string password;
        ServiceLogin decoded;
    } cases[] = {
        {u"team|lead", u"secret", {u"team", u"lead|secret"}},
        {u"|lead", u"secret", {u"|lead|secret", u""}},
        {u"solo", u"|", {u"solo", u"|"}},
    };
    for (const auto& c : cases) {
        const ServiceLogin decoded =
            DecodeLogin(EncodeLogin(c.login, c.password, kLoginKey), kLoginKey);
        EXPECT_EQ(decoded.login, c.decoded.login);
        EXPECT_EQ(decoded.password, c.decoded.password);
    }
}

TEST(LoginScrambling, AtMost255BytesAreScrambledAndRead) {
    const std::u16string longest(255, u'a');
    const struct {
        std::u16string login;
        std::u16string password;
        ServiceLogin decoded;
    } cases[] = {
        {std::u16string(300, u'a'), u"pass", {longest, u""}},
        {longest, u"pass", {longest, u""}},
        {std::u16string(200, u'a'),
         std::u16string(100, u'p'),
         {std::u16string(200, u'a'), std::u16string(54, u'p')}},
    };
    for (const auto& c : cases) {
        const std::u16string stored = EncodeLogin(c.login, c.password, kLoginKey);
        EXPECT_EQ(stored.size(), 510u);
        const ServiceLogin decoded = DecodeLogin(stored, kLoginKey);
        EXPECT_EQ(decoded.login, c.decoded.login);
        EXPECT_EQ(decoded.password, c.decoded.password);
    }
    // A longer stored text is read no further than the encoder writes.
    const std::u16string tooLong = EncodeLogin(longest, u"", kLoginKey) + u"0000";
    EXPECT_EQ(DecodeLogin(tooLong, kLoginKey).login, longest);
}

TEST(LoginScrambling, DecodingStopsAtThePairThatIsNotHexadecimal) {
    const struct {
        std::u16string stored;
        std::u16string login;
    } cases[] = {
        {u"051c07zz1908141e07", u"use"},
        {u"051C07041908141E07", u"user"},  // upper case reads too
        {u"051c070", u"usev"},             // a single last digit is read alone
        {u"zz051c", u""},
        {u"0 1c", u""},
        {u"051c6204", u"us"},  // a byte that unscrambles to 0 ends the text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeLogin(c.stored, kLoginKey).login, c.login)
            << std::string(c.stored.begin(), c.stored.end());
    }
}

// The bytes scrambled are the texts in the device's ANSI code page, not the low bytes of their
// UTF-16 units.
TEST(LoginScrambling, ScramblesTheAnsiBytesOfTheTexts) {
    const struct {
        const char* codePage;
        std::u16string login;
        std::u16string stored;
        std::u16string decoded;
    } cases[] = {
        {"1252", u"\u20AC", u"f0", u"\u20AC"},  // the euro sign is 0x80
        {"1251", u"\u0416", u"b6", u"\u0416"},  // Zhe is 0xC6
        {"1252", u"\u0416", u"4f", u"?"},       // not in the code page
    };
    for (const auto& c : cases) {
        const test::ScopedEnv codePage("MARAVEL_CODEPAGE", c.codePage);
        EXPECT_EQ(EncodeLogin(c.login, u"", kLoginKey), c.stored);
        EXPECT_EQ(DecodeLogin(c.stored, kLoginKey).login, c.decoded);
    }
}

TEST(LoginScrambling, AnEmptyKeyScramblesWithAFallbackKey) {
    const std::u16string stored = EncodeLogin(u"user", u"pass", u"");
    EXPECT_NE(stored, EncodeLogin(u"user", u"pass", kLoginKey));
    EXPECT_NE(stored, u"user|pass");
    const ServiceLogin decoded = DecodeLogin(stored, u"");
    EXPECT_EQ(decoded.login, u"user");
    EXPECT_EQ(decoded.password, u"pass");
}

}  // namespace
}  // namespace mv
