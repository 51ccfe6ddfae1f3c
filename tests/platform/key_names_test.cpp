// The names of the device's keys: what a script's key line sends, and that the window's keyboard
// sends the same for the key of the same name.
#include "platform/input/key_names.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>

#include "platform/sdl/sdl_keyboard.h"
#include "platform/window/window_message.h"

namespace mv::platform {
namespace {

TEST(KeyNames, CoverTheApplicationButtonsTheFunctionKeysAndAnyCode) {
    const std::pair<std::string_view, std::optional<u32>> cases[] = {
        {"App1", 0xC1},          {"App4", 0xC4},
        {"App23", 0xD7},         {"App24", std::nullopt},
        {"App0", std::nullopt},  {"App01", std::nullopt},
        {"App", std::nullopt},   {"F1", key::kApp1},
        {"F4", key::kApp4},      {"F5", 0x74},
        {"F12", 0x7B},           {"F13", std::nullopt},
        {"F0", std::nullopt},    {"F", u32{'F'}},
        {"0xC2", 0xC2},          {"0x7", 0x07},
        {"0x", std::nullopt},    {"0x100", std::nullopt},
        {"0xG1", std::nullopt},  {"f", u32{'F'}},
        {"Action", key::kEnter}, {"Return", key::kEnter},
        {"Back", key::kBack},    {"Insert", std::nullopt},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(KeyCodeOfName(name), code) << name;
}

// F1 to F4 are the hardware buttons the default key table zooms and steps back with.
TEST(KeyNames, TheWindowsKeyAndTheScriptsKeyOfOneNameAreOneKey) {
    const struct {
        SDL_Keycode keyboard;
        std::string_view script;
        u32 code;
    } cases[] = {
        {SDLK_F1, "F1", key::kApp1},
        {SDLK_F2, "F2", key::kApp2},
        {SDLK_F3, "F3", key::kApp3},
        {SDLK_F4, "F4", key::kApp4},
        {SDLK_F5, "F5", 0x74},
        {SDLK_F12, "F12", 0x7B},
        {SDLK_LEFT, "Left", key::kLeft},
        {SDLK_UP, "Up", key::kUp},
        {SDLK_RIGHT, "Right", key::kRight},
        {SDLK_DOWN, "Down", key::kDown},
        {SDLK_RETURN, "Action", key::kEnter},
        {SDLK_RETURN, "Return", key::kEnter},
        {SDLK_KP_ENTER, "Action", key::kEnter},
        {SDLK_ESCAPE, "Escape", key::kEscape},
        {SDLK_BACKSPACE, "Backspace", key::kBack},
        {SDLK_DELETE, "Delete", key::kDelete},
        {SDLK_HOME, "Home", key::kHome},
        {SDLK_END, "End", key::kEnd},
        {SDLK_TAB, "Tab", key::kTab},
        {SDLK_SPACE, "Space", key::kSpace},
        {SDLK_a, "A", u32{'A'}},
        {SDLK_z, "z", u32{'Z'}},
        {SDLK_0, "0", u32{'0'}},
        {SDLK_9, "9", u32{'9'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceKeyOfKeyboard(c.keyboard), c.code) << c.script;
        EXPECT_EQ(KeyCodeOfName(c.script), c.code) << c.script;
    }
}

TEST(KeyNames, KeysTheDeviceLacksReachNothingFromTheWindow) {
    for (const SDL_Keycode keyboard :
         {SDLK_INSERT, SDLK_F13, SDLK_LSHIFT, SDLK_KP_1, SDLK_MINUS, SDLK_AC_BACK})
        EXPECT_EQ(DeviceKeyOfKeyboard(keyboard), 0u) << SDL_GetKeyName(keyboard);
}

}  // namespace
}  // namespace mv::platform
