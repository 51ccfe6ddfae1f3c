#include <gtest/gtest.h>

#include <string>

#include "platform/settings/settings_format.h"

namespace mv {
namespace {

using platform::SettingPlace;
using platform::SettingsText;
using platform::SettingValue;

const std::u16string kKey = u"Software\\Ulvarin\\Maravel\\Settings";
const std::string kHeader = "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n";

SettingPlace Named(std::u16string_view name) {
    return SettingPlace{kKey, std::u16string(name)};
}

// Lines a hand, another system or another program put in the file: each is read as it says,
// and a value set elsewhere leaves it byte for byte.
TEST(SettingsText, LinesItCannotReadStayAsTheyAreAndDwordsReadOverTheirWholeRange) {
    const struct {
        const char* what;
        std::string line;
        const char16_t* name;
        std::optional<SettingValue> read;
    } cases[] = {
        {"a comment", "; written by hand\n", nullptr, {}},
        {"a hash comment", "# note\n", nullptr, {}},
        {"hexadecimal", "Hex=dword:0x10\n", u"Hex", {}},
        {"the largest DWORD", "Largest=dword:4294967295\n", u"Largest", SettingValue(-1)},
        {"above the signed range", "Unsigned=dword:2147483648\n", u"Unsigned",
         SettingValue(-2147483647 - 1)},
        {"the smallest", "Smallest=dword:-2147483648\n", u"Smallest",
         SettingValue(-2147483647 - 1)},
        {"beyond a DWORD", "Over=dword:4294967296\n", u"Over", {}},
        {"binary", "Blob=binary:00 ff 10\n", u"Blob", {}},
        {"not UTF-8 in a string", "Bytes=string:\xFF\xFE ok\n", u"Bytes", {}},
        {"not UTF-8 in a name", "N\xC3=dword:1\n", nullptr, {}},
        {"a bad escape", "Escape=string:\\q\n", u"Escape", {}},
        {"no separator", "NoSeparator\n", nullptr, {}},
        {"CR LF", "Windows=dword:5\r\n", u"Windows", SettingValue(5)},
        {"a string", "Text=string:ok\n", u"Text", SettingValue(std::u16string(u"ok"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Before the header too, where nothing is read.
        const std::string text = c.line + kHeader + "Before=dword:1\n" + c.line + "After=dword:2";
        SettingsText file(text);
        EXPECT_EQ(file.Text(), text);
        if (c.name != nullptr) {
            const auto found = file.Values().find(Named(c.name));
            EXPECT_EQ(found == file.Values().end() ? std::nullopt
                                                   : std::optional<SettingValue>(found->second),
                      c.read);
        }
        EXPECT_EQ(file.Values().size(), (c.read ? 3u : 2u));
        file.Set(Named(u"Before"), 10);
        file.Set(Named(u"After"), 20);
        file.Set(Named(u"Zed"), 30);
        EXPECT_EQ(file.Text(), c.line + kHeader + "Before=dword:10\n" + c.line +
                                   "After=dword:20\nZed=dword:30\n");
    }
}

// Like the registry, a name holds one value: of two lines of one name the last counts, even when
// it cannot be read, and a set writes that line, so that the file reads as the set value.
TEST(SettingsText, TheLastLineOfANameCountsEvenWhenItCannotBeRead) {
    const struct {
        const char* what;
        std::string lines;
        std::optional<SettingValue> read;
    } cases[] = {
        {"two readable", "A=dword:1\nA=dword:2\n", SettingValue(2)},
        {"an unreadable after a readable", "A=dword:1\nA=dword:0x10\n", std::nullopt},
        {"a value of another kind after", "A=dword:1\nA=binary:00\n", std::nullopt},
        {"a readable after an unreadable", "A=dword:0x10\nA=dword:1\n", SettingValue(1)},
        {"an unreadable in another case after", "A=dword:1\na=string:\\q\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsText file(kHeader + c.lines);
        const auto found = file.Values().find(Named(u"A"));
        EXPECT_EQ(found == file.Values().end() ? std::nullopt
                                               : std::optional<SettingValue>(found->second),
                  c.read);
        file.Set(Named(u"A"), 1);
        EXPECT_EQ(SettingsText(file.Text()).Values().at(Named(u"A")), SettingValue(1))
            << file.Text();
    }
}

TEST(SettingsText, ASetReplacesTheValuesLineOrAddsOneInItsPlace) {
    const struct {
        const char* what;
        std::string before;
        SettingPlace place;
        SettingValue value;
        std::string after;
    } cases[] = {
        {"into an empty file", "", Named(u"A"), 1, kHeader + "A=dword:1\n"},
        {"in sorted order", kHeader + "A=dword:1\nC=dword:3\n", Named(u"b"), 2,
         kHeader + "A=dword:1\nb=dword:2\nC=dword:3\n"},
        {"a line of any case replaced, its CR LF kept", kHeader + "warntime=dword:1\r\nZ=dword:0\n",
         Named(u"WarnTime"), 2, kHeader + "WarnTime=dword:2\r\nZ=dword:0\n"},
        {"of the other kind", kHeader + "A=dword:1\n", Named(u"A"), std::u16string(u"x"),
         kHeader + "A=string:x\n"},
        {"unreadable, replaced", kHeader + "A=binary:00\n", Named(u"A"), 1,
         kHeader + "A=dword:1\n"},
        {"the last of two lines of a name, which is read", kHeader + "A=dword:1\nA=dword:2\n",
         Named(u"A"), 3, kHeader + "A=dword:1\nA=dword:3\n"},
        {"the same value keeps its spelling", kHeader + "A=dword:4294967295\n", Named(u"A"), -1,
         kHeader + "A=dword:4294967295\n"},
        {"after a last line without its end", kHeader + "A=dword:1", Named(u"B"), 2,
         kHeader + "A=dword:1\nB=dword:2\n"},
        {"a new key at the end, after a blank line", kHeader + "A=dword:1",
         SettingPlace{u"Other", u"B"}, 2, kHeader + "A=dword:1\n\n[Other]\nB=dword:2\n"},
        {"a key's first value right under its header", kHeader + "; mine\n", Named(u"A"), 1,
         kHeader + "A=dword:1\n; mine\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsText file(c.before);
        file.Set(c.place, c.value);
        EXPECT_EQ(file.Text(), c.after);
        EXPECT_EQ(SettingsText(file.Text()).Values().at(c.place), c.value);
    }
}

}  // namespace
}  // namespace mv
