// Every edit box of both editions typed as a person types it: with the machine's keyboard (key
// lines) and with taps on the input panel, each edit reached by taps on the menus, tabs and
// buttons the trace places, and what was typed read back from the file the program then writes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/settings/login_scrambling.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/output_lines.h"
#include "support/program_home.h"
#include "support/tapped_menus.h"
#include "support/tool_run.h"

namespace mv {
namespace {

constexpr const char* kSettingsHead = "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n";

// How the text is typed.
enum class Typing { kKeyboard, kPanel };

// One start's conditions: the edition, the locale and the screen.
struct Start {
    bool classic = false;
    const char* lang = "C";
    const char* screen = "240x320";
};

// A home with what both editions ship and need, where either edition plays scripts.
class TypingHome {
public:
    explicit TypingHome(const Start& start, const std::string& settings = "") : start_(start) {
        test::LinkClassicProgramFiles(home_.path());
        test::WriteFile(home_.path() / "maravel.settings", kSettingsHead + settings);
    }

    const std::filesystem::path& path() const { return home_.path(); }

    // The trace of the edition on its sample map playing `script`.
    std::string Run(const std::string& script) const {
        test::WriteFile(path() / "script", "wait 100\n" + script + "wait 100\n");
        const std::filesystem::path map =
            start_.classic ? path() / "li-classic.qmf" : home_.SampleMap();
        return test::RunCommand(
                   home_.Variable() + " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=" +
                   start_.lang + " MARAVEL_SCREEN=" + start_.screen +
                   " MARAVEL_SCRIPT=" + test::ShellQuoted(path() / "script") + " " +
                   test::ShellQuoted(start_.classic ? MARAVEL_CLASSIC_PROGRAM : MARAVEL_PROGRAM) +
                   " " + test::ShellQuoted(map) + " </dev/null 2>&1")
            .out;
    }

    // The tap on the command bar's menu button, bottom left.
    std::string MenuButtonTap() const {
        const i32 height = std::string(start_.screen) == "480x640" ? 640 : 320;
        const i32 side = height / 320;
        return "tap " + std::to_string(24 * side) + " " + std::to_string(height - 13 * side) + "\n";
    }

private:
    Start start_;
    test::ProgramHomeLinks home_;
};

// One step of a script: its lines made from the trace of the script before it; none when that
// trace does not yet show what the step taps.
using Step = std::function<std::optional<std::string>(const std::string& trace)>;

// A script built step by step: a step that finds nothing to tap in the trace it has gets the
// trace of a fresh run of the script so far; none, with a failure, when that shows nothing
// either.
std::optional<std::string> BuiltScript(const TypingHome& home, const std::vector<Step>& steps) {
    std::string script;
    std::string trace = home.Run(script);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::optional<std::string> lines = steps[i](trace);
        if (!lines) {
            trace = home.Run(script);
            lines = steps[i](trace);
        }
        if (!lines) {
            ADD_FAILURE() << "step " << i << " found nothing to tap after\n" << script << trace;
            return std::nullopt;
        }
        script += *lines;
    }
    return script;
}

Step Lines(const std::string& lines) {
    return [lines](const std::string&) { return std::optional<std::string>(lines); };
}

// The tap on the item `text` of the menu the trace last opened.
Step TapMenuItem(const std::string& text) {
    return [text](const std::string& trace) {
        std::optional<std::string> tap;
        for (const std::string& line : test::LinesStartingWith(trace, "popup item ")) {
            if (std::optional<std::string> item = test::TapOnMenuItem(line, text)) tap = item;
        }
        return tap;
    };
}

// The tap on the middle of control `control` of any dialog, where the trace last placed it.
Step TapControl(int control) {
    return [control](const std::string& trace) {
        std::optional<std::string> tap;
        for (const std::string& line : test::LinesStartingWith(trace, "place ")) {
            std::istringstream in(line.substr(6));
            int dialog = 0, id = 0;
            std::string rest;
            if (in >> dialog >> id && id == control) tap = test::TapOnPlace(in, rest);
        }
        return tap;
    };
}

// The taps on the input panel's keys by name, as the trace last laid them out.
std::map<std::string, std::string> PanelKeys(const std::string& trace) {
    std::map<std::string, std::string> keys;
    for (const std::string& line : test::LinesStartingWith(trace, "sipkey ")) {
        std::istringstream in(line.substr(7));
        std::string name, rest;
        if (!(in >> name)) continue;
        if (const std::optional<std::string> tap = test::TapOnPlace(in, rest)) keys[name] = *tap;
    }
    return keys;
}

// The taps that type `text` on the input panel: a Latin capital by Shift and its small letter's
// key, which lies where the capital will.
std::optional<std::string> PanelTaps(const std::string& trace, const std::u16string& text) {
    std::map<std::string, std::string> keys = PanelKeys(trace);
    std::string taps;
    for (const char16_t unit : text) {
        const std::string name =
            unit == u' ' ? "Space" : platform::Utf16ToUtf8(std::u16string(1, unit));
        const bool capital = unit >= u'A' && unit <= u'Z';
        const std::string small(1, static_cast<char>(unit - u'A' + u'a'));
        if (keys.contains(name)) {
            taps += keys[name];
        } else if (capital && keys.contains(small) && keys.contains("Shift")) {
            taps += keys["Shift"] + keys[small];
        } else {
            return std::nullopt;
        }
    }
    return taps;
}

// `text` typed into the edit that has the keys: by the keyboard's keys `keyNames`, or by taps
// on the panel.
Step TypeText(Typing typing, const std::string& keyNames, const std::u16string& text) {
    return [=](const std::string& trace) -> std::optional<std::string> {
        if (typing == Typing::kPanel) return PanelTaps(trace, text);
        std::string keys;
        std::istringstream names(keyNames);
        for (std::string name; names >> name;)
            keys += "key " + name + "\n";
        return keys;
    };
}

// A key of the panel by its name, or the keyboard's key of the same meaning.
Step PressKey(Typing typing, const std::string& panelName, const std::string& keyboardName) {
    return [=](const std::string& trace) -> std::optional<std::string> {
        if (typing == Typing::kKeyboard) return "key " + keyboardName + "\n";
        std::map<std::string, std::string> keys = PanelKeys(trace);
        if (!keys.contains(panelName)) return std::nullopt;
        return keys[panelName];
    };
}

// The value of setting `name` in the home's settings file.
std::string Setting(const TypingHome& home, const std::string& name) {
    std::istringstream in(test::ReadFile(home.path() / "maravel.settings"));
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(name + "=")) return line.substr(name.size() + 1);
    }
    return {};
}

struct TypingCase {
    Start start;
    Typing typing;
};

std::string Named(const TypingCase& c) {
    return std::string(c.start.classic ? "maravel-classic " : "maravel ") + c.start.lang + " " +
           c.start.screen + (c.typing == Typing::kPanel ? " by the panel" : " by the keyboard");
}

TEST(ProgramEditTyping, LoginAndPasswordTypedOnTheTrafficPageReachTheSettingsFile) {
    const TypingCase cases[] = {
        {{false, "C", "240x320"}, Typing::kKeyboard},
        {{false, "ru_RU.UTF-8", "480x640"}, Typing::kPanel},
        {{true, "C", "480x640"}, Typing::kKeyboard},
        {{true, "ru_RU.UTF-8", "240x320"}, Typing::kPanel},
    };
    // The Traffic Service page's tab: the second of the older edition's sheet, the last of the
    // current one's.
    constexpr int kFirstTab = 0x3020;
    constexpr int kLogin = 1038;
    constexpr int kPassword = 1039;
    for (const TypingCase& c : cases) {
        const TypingHome home(c.start);
        const bool russian = std::string(c.start.lang).starts_with("ru");
        const std::u16string password = c.typing == Typing::kPanel ? u"Pw9" : u"pw9";
        const std::optional<std::string> script = BuiltScript(
            home,
            {Lines(home.MenuButtonTap()), TapMenuItem(russian ? "Настройки..." : "Settings..."),
             TapControl(kFirstTab + (c.start.classic ? 1 : 4)), TapControl(kLogin),
             TypeText(c.typing, "U S E R 5", u"user5"), TapControl(kPassword),
             TypeText(c.typing, "P W 9", password), PressKey(c.typing, "Enter", "Return")});
        ASSERT_TRUE(script) << Named(c);
        const std::string trace = home.Run(*script);
        EXPECT_TRUE(test::Has(trace, "sheet end ok")) << Named(c) << "\n" << trace;
        const std::string stored = Setting(home, "UpdLogin");
        ASSERT_TRUE(stored.starts_with("string:")) << Named(c) << " " << stored;
        const ServiceLogin login = DecodeLogin(platform::Utf8ToUtf16(stored.substr(7)), kLoginKey);
        EXPECT_EQ(platform::Utf16ToUtf8(login.login), "user5") << Named(c);
        EXPECT_EQ(login.password, password) << Named(c);
        // The trace names the setting written, but the password is in it: its value is hidden.
        EXPECT_TRUE(test::Has(trace, "setting UpdLogin=(hidden)")) << Named(c);
        EXPECT_EQ(trace.find(stored.substr(7)), std::string::npos) << Named(c);
        // The panel came up for the edits and went down with the sheet.
        const std::vector<std::string> sip = test::LinesStartingWith(trace, "sip ");
        ASSERT_FALSE(sip.empty()) << Named(c);
        EXPECT_EQ(sip.front(), "sip up") << Named(c);
        EXPECT_EQ(sip.back(), "sip down") << Named(c);
    }
}

TEST(ProgramEditTyping, TheOlderFindsQueryTypedFindsTheStreet) {
    const struct {
        TypingCase typing;
        const char* street;
    } cases[] = {{{{true, "C", "240x320"}, Typing::kKeyboard}, "street"},
                 {{{true, "ru_RU.UTF-8", "480x640"}, Typing::kPanel}, "улица"}};
    constexpr int kQuery = 1002;
    for (const auto& [c, street] : cases) {
        const TypingHome home(c.start, "FindType=string:" + std::string(street) + "\n");
        const bool russian = std::string(c.start.lang).starts_with("ru");
        const std::optional<std::string> script = BuiltScript(
            home, {Lines(home.MenuButtonTap()), TapMenuItem(russian ? "Найти..." : "Find..."),
                   TapControl(kQuery), TypeText(c.typing, "L A N D S", u"Lands"),
                   PressKey(c.typing, "Enter", "Return")});
        ASSERT_TRUE(script) << Named(c);
        const std::string trace = home.Run(*script);
        EXPECT_EQ(Setting(home, "FindType"), "string:" + std::string(street) + "|Landstrasse")
            << Named(c) << "\n"
            << trace;
    }
}

TEST(ProgramEditTyping, TheOlderGridsRenameTypedRenamesTheBookmark) {
    const struct {
        TypingCase typing;
        std::vector<Step> (*typed)(Typing typing);
        const char* name;
    } cases[] = {
        {{{true, "C", "240x320"}, Typing::kKeyboard},
         [](Typing typing) { return std::vector<Step>{TypeText(typing, "W O R K", u"work")}; },
         "work"},
        // The other alphabet is one tap away.
        {{{true, "ru_RU.UTF-8", "480x640"}, Typing::kPanel},
         [](Typing typing) {
             return std::vector<Step>{PressKey(typing, "Alphabet", ""),
                                      TypeText(typing, "", u"дом 2")};
         },
         "дом 2"},
    };
    constexpr int kRename = 215;
    for (const auto& [c, typed, name] : cases) {
        const TypingHome home(c.start);
        test::WriteFile(home.path() / "bookmarks.dat",
                        "1|bookmark|0\nHome|47.16000000|9.50000000\n");
        const bool russian = std::string(c.start.lang).starts_with("ru");
        std::vector<Step> steps{Lines(home.MenuButtonTap()),
                                TapMenuItem(russian ? "Закладки..." : "Bookmarks..."),
                                TapControl(kRename)};
        for (Step& step : typed(c.typing))
            steps.push_back(std::move(step));
        steps.push_back(PressKey(c.typing, "Enter", "Return"));
        const std::optional<std::string> script = BuiltScript(home, steps);
        ASSERT_TRUE(script) << Named(c);
        const std::string trace = home.Run(*script);
        // The file keeps names in the code page of the program's language.
        const std::u16string file =
            CodePageToUtf16(russian ? 1251 : 1252, test::ReadFile(home.path() / "bookmarks.dat"));
        EXPECT_NE(file.find(platform::Utf8ToUtf16(std::string(name) + "|47.16")),
                  std::u16string::npos)
            << Named(c) << "\n"
            << platform::Utf16ToUtf8(file) << trace;
    }
}

}  // namespace
}  // namespace mv
