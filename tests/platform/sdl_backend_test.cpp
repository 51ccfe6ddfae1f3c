#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "platform/sdl/sdl_backend.h"
#include "platform/window/window.h"
#include "support/scoped_env.h"

namespace mv::platform {
namespace {

// The desktop backend under SDL's dummy video driver: no display needed.
class SdlBackendTest : public ::testing::Test {
protected:
    SdlBackendTest() {
        std::string error;
        backend = MakeSdlBackend({240, 320}, error);
        EXPECT_NE(backend, nullptr) << error;
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static SDL_Event Button(Uint32 type, i32 x, i32 y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        return e;
    }

    test::ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
    std::unique_ptr<VideoBackend> backend;
};

TEST_F(SdlBackendTest, MouseTouchMadeMouseAndKeysBecomeDeviceInput) {
    ASSERT_NE(backend, nullptr);
    Push(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = -5;  // outside the window, as a capture reports it
    motion.motion.y = 30;
    Push(motion);
    Push(Button(SDL_MOUSEBUTTONUP, 12, 22));
    Push(Button(SDL_MOUSEBUTTONDOWN, 40, 50, SDL_TOUCH_MOUSEID));  // a touch, as mouse
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;  // not read: the touch came as mouse already
    Push(finger);
    SDL_Event right = Button(SDL_MOUSEBUTTONDOWN, 1, 1);
    right.button.button = SDL_BUTTON_RIGHT;
    Push(right);
    Push(Key(SDL_KEYDOWN, SDLK_F1));
    Push(Key(SDL_KEYDOWN, SDLK_F1, 1));  // a repeat
    Push(Key(SDL_KEYUP, SDLK_F1));
    Push(Key(SDL_KEYDOWN, SDLK_LEFT));
    Push(Key(SDL_KEYDOWN, SDLK_s));
    Push(Key(SDL_KEYDOWN, SDLK_7));
    Push(Key(SDL_KEYDOWN, SDLK_RETURN));
    Push(Key(SDL_KEYDOWN, SDLK_INSERT));  // no such key on the device
    // The keyboard's text in its own layout, each UTF-16 unit a character.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "s\u0416\U0001F600");
    Push(text);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    std::vector<Message> input;
    backend->Poll(input, 0);
    using K = MessageKind;
    std::vector<std::tuple<K, i32, i32, u32>> got;
    for (const Message& m : input)
        got.emplace_back(m.kind, m.x, m.y, m.key);
    const std::vector<std::tuple<K, i32, i32, u32>> expected{
        {K::kStylusDown, 10, 20, 0}, {K::kStylusMove, -5, 30, 0}, {K::kStylusUp, 12, 22, 0},
        {K::kStylusDown, 40, 50, 0}, {K::kRightDown, 1, 1, 0},    {K::kKeyDown, 0, 0, 0xC1},
        {K::kKeyDown, 0, 0, 0xC1},   {K::kKeyUp, 0, 0, 0xC1},     {K::kKeyDown, 0, 0, 37},
        {K::kKeyDown, 0, 0, 'S'},    {K::kKeyDown, 0, 0, '7'},    {K::kKeyDown, 0, 0, 13},
        {K::kChar, 0, 0, 's'},       {K::kChar, 0, 0, 0x416},     {K::kChar, 0, 0, 0xD83D},
        {K::kChar, 0, 0, 0xDE00},    {K::kClose, 0, 0, 0}};
    EXPECT_EQ(got, expected);
}

TEST_F(SdlBackendTest, PostsBeyondSdlsQueueAllArriveInOrder) {
    ASSERT_NE(backend, nullptr);
    Display display(std::move(backend), {240, 320});
    std::vector<i64> seen;
    display.MainWindow().SetHandler([&](Window&, const Message& m) {
        if (m.kind == MessageKind::kPosted) seen.push_back(m.wParam);
    });
    constexpr int kPosts = 70000;  // SDL's own queue holds 65535 events
    std::thread poster([&display] {
        for (int i = 0; i < kPosts; ++i)
            display.PostMessage(1, i);
    });
    poster.join();
    display.PumpMessages();
    ASSERT_EQ(seen.size(), std::size_t{kPosts});
    for (int i = 0; i < kPosts; ++i)
        ASSERT_EQ(seen[i], i);
}

TEST_F(SdlBackendTest, TheScreenIsShownThroughTheWindowSurface) {
    ASSERT_NE(backend, nullptr);
    Display display(std::move(backend), {240, 320});
    display.MainWindow().SetHandler([](Window& w, const Message& m) {
        if (m.kind == MessageKind::kPaint) w.GetDC();
    });
    display.MainWindow().Invalidate();
    display.PumpMessages();
    EXPECT_EQ(display.PresentCount(), 1u);
}

}  // namespace
}  // namespace mv::platform
