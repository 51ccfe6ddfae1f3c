// The keyboards of the installed packs, laid out as the search and bookmark dialogs lay them out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "search/lang_manager_startup.h"
#include "search/virt_keyboard.h"
#include "support/scoped_env.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

struct KeyboardOfPacks {
    const char16_t* name;
    // Every character a key of it must type.
    std::u16string_view letters;
    std::vector<std::string> bar;
};

const KeyboardOfPacks kKeyboards[] = {
    {u"alpha-eng",
     u"abcdefghijklmnopqrstuvwxyz .,-'0123456789",
     {"Button1", "Button_PrevLayout", "Button_NextLayout", "Button_Caps", "Button_Done"}},
    {u"alpha-eng-cap",
     u"ABCDEFGHIJKLMNOPQRSTUVWXYZ .,-'0123456789",
     {"Button1", "Button_PrevLayout", "Button_NextLayout", "Button_Caps", "Button_Done"}},
    {u"alpha-ru",
     u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя .,-'0123456789",
     {"Button1", "Button_PrevLayout", "Button_NextLayout", "Button_Caps", "Button_Done"}},
    {u"alpha-ru-cap",
     u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ .,-'0123456789",
     {"Button1", "Button_PrevLayout", "Button_NextLayout", "Button_Caps", "Button_Done"}},
    {u"numeric", u"0123456789.", {"Button1", "Button_Done"}},
};

class KeyboardPacks : public ::testing::Test {
protected:
    KeyboardPacks() { LangManagerStartup(platform::ProgramFolder() / "LangPack", 1252); }
    ~KeyboardPacks() override {
        LangManager::Instance().Unload();
        LangManager::Instance().SetKeyMapBuilder(nullptr);
    }

    // The names of the keyboard's controls that are not keys.
    static std::vector<std::string> Buttons(VirtKeyboard& keyboard) {
        std::vector<std::string> names;
        for (const auto& control : keyboard.GetControls()) {
            if (control->GetRect().top < keyboard.GetEditArea().bottom + 1 ||
                keyboard.IsControlButton(control.get()))
                names.push_back(platform::Utf16ToUtf8(control->GetName()));
        }
        return names;
    }
};

TEST_F(KeyboardPacks, EveryLetterOfItsAlphabetAndTheBlankAreOnAKeyDigitFirst) {
    for (const KeyboardOfPacks& keyboard : kKeyboards) {
        SCOPED_TRACE(platform::Utf16ToUtf8(keyboard.name));
        const test::ScopedEnv screen("MARAVEL_SCREEN", "240x320");
        VirtKeyboard menu;
        ASSERT_EQ(menu.LoadMenu(keyboard.name, false), kStatusOk);
        ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
        std::u16string typed;
        for (const auto& control : menu.GetControls()) {
            const std::u16string& name = control->GetName();
            if (menu.IsControlButton(control.get()) ||
                control->GetRect().top <= menu.GetEditArea().bottom)
                continue;
            typed += name;
            // The digit first, or the blank before the 0.
            EXPECT_TRUE((name[0] >= u'0' && name[0] <= u'9') || name == u" 0" || name == u".")
                << platform::Utf16ToUtf8(name);
        }
        for (const char16_t letter : keyboard.letters)
            EXPECT_NE(typed.find(letter), std::u16string::npos)
                << platform::Utf16ToUtf8(std::u16string(1, letter));
    }
}

TEST_F(KeyboardPacks, EachKeyboardHasItsBarAndTheSharedExtraButtons) {
    const test::ScopedEnv screen("MARAVEL_SCREEN", "240x320");
    for (const KeyboardOfPacks& keyboard : kKeyboards) {
        SCOPED_TRACE(platform::Utf16ToUtf8(keyboard.name));
        VirtKeyboard menu;
        ASSERT_EQ(menu.LoadMenu(keyboard.name, false), kStatusOk);
        ASSERT_EQ(menu.Load(0, 0, 240, 320, 0), kStatusOk);
        std::vector<std::string> expected = keyboard.bar;
        expected.insert(expected.end(), {"ScrollUp", "Backspace", "ScrollDown"});
        EXPECT_EQ(Buttons(menu), expected);
    }
    VirtKeyboard names;
    names.SetControlButtonsName(u"fullkeyboard");
    ASSERT_EQ(names.LoadMenu(u"alpha-eng-cap", false), kStatusOk);
    ASSERT_EQ(names.Load(0, 0, 240, 320, kKeyboardLoadSymbols), kStatusOk);
    const std::vector<std::string> buttons = Buttons(names);
    EXPECT_EQ(std::vector<std::string>(buttons.begin(), buttons.begin() + 5),
              (std::vector<std::string>{"Button1", "Button_NextLayout", "Button_Caps", "Backspace",
                                        "Button_Done"}));
    EXPECT_EQ(buttons.back(), "ScrollUp");
}

TEST_F(KeyboardPacks, NoKeyboardNeedsAPageButton) {
    for (const platform::Size size :
         {platform::Size{240, 320}, platform::Size{320, 240}, platform::Size{480, 640}}) {
        const std::string screenSize = std::to_string(size.cx) + "x" + std::to_string(size.cy);
        const test::ScopedEnv screen("MARAVEL_SCREEN", screenSize);
        for (const KeyboardOfPacks& keyboard : kKeyboards) {
            for (const u32 flags : {0u, kKeyboardLoadSymbols}) {
                SCOPED_TRACE(screenSize + " " + platform::Utf16ToUtf8(keyboard.name) + " " +
                             std::to_string(flags));
                VirtKeyboard menu;
                ASSERT_EQ(menu.LoadMenu(keyboard.name, false), kStatusOk);
                EXPECT_EQ(menu.Load(0, 0, size.cx, size.cy, flags), kStatusOk);
                EXPECT_EQ(menu.FindControl(u"Button_Next"), nullptr);
                EXPECT_NE(menu.FindControl(u"Button_Done"), nullptr);
            }
        }
    }
}

}  // namespace
}  // namespace mv
