// The desktop display: one window showing the screen's 5-6-5 pixels through the window's own
// surface (no GPU, so it works on any X server), and the mouse, touch and keyboard as device
// input. Only the user-interface thread calls SDL, except the wake-up.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_keyboard.h"
#include "platform/text/text.h"

namespace mv::platform {
namespace {

// A variable of the environment set for the life of the object, then put back as the program
// found it, so that what the program starts later (the manual's browser) sees the user's own.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* set = std::getenv(name)) before_ = set;
        setenv(name, value, 1);
    }
    ~ScopedVariable() {
        if (before_) {
            setenv(name_, before_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

// Without a session bus named, or found where the user's session keeps it, libdbus starts one by
// running dbus-launch as SDL's video opens: a fork and a search of the path, tens of
// milliseconds of every start, for a bus of its own that nothing of the program uses. While the
// video opens, such a start is told of an address of no transport, which libdbus refuses at once.
bool SessionBusWouldBeLaunched() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return false;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime == nullptr ||
           !std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

class SdlBackend final : public VideoBackend {
public:
    explicit SdlBackend(Size screen) : screen_(screen) {}
    ~SdlBackend() override {
        if (waitCursor_ != nullptr) SDL_FreeCursor(waitCursor_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(std::string& error) {
        // Touch reaches the program as SDL's mouse events made from it; finger events are not
        // read, so no touch arrives twice, and the mouse makes no touches.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The screen is blitted to the window's own surface. Left to itself, SDL would first make
        // a hidden OpenGL window to see whether the driver is fast, which maps the whole software
        // rasteriser (tens of megabytes) for the life of the program.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Without a desktop SDL would try the console's own drivers, which are no window.
        if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("DISPLAY") == nullptr &&
            std::getenv("WAYLAND_DISPLAY") == nullptr) {
            error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return false;
        }
        bool opened = false;
        {
            // The program takes keys, never typed text, yet SDL opens an X input method, for
            // which Xlib reads the locale's whole compose table: tens of milliseconds of every
            // start before the window shows. While the video opens the table is an empty one.
            const ScopedVariable noCompose("XCOMPOSEFILE", "/dev/null");
            std::optional<ScopedVariable> noSessionBus;
            if (SessionBusWouldBeLaunched())
                noSessionBus.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
            opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        }
        if (!opened) {
            error = std::string("cannot open a display: ") + SDL_GetError();
            return false;
        }
        window_ = SDL_CreateWindow("Maravel", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   screen_.cx, screen_.cy, SDL_WINDOW_RESIZABLE);
        wakeEvent_ = SDL_RegisterEvents(1);
        if (window_ == nullptr || wakeEvent_ == static_cast<u32>(-1)) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        // The keyboard's characters, in its own layout, come as text beside the keys.
        SDL_StartTextInput();
        return true;
    }

    void Poll(std::vector<Message>& input, u32 waitMs) override {
        SDL_Event event;
        bool got = waitMs > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(waitMs)) != 0
                              : SDL_PollEvent(&event) != 0;
        while (got) {
            Translate(event, input);
            got = SDL_PollEvent(&event) != 0;
        }
    }

    void Present(const Bitmap16& screen) override {
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (target == nullptr) return;
        SDL_Surface* source =
            SDL_CreateRGBSurfaceWithFormatFrom(screen.pixels, screen.width, screen.height, 16,
                                               screen.width * 2, SDL_PIXELFORMAT_RGB565);
        if (source == nullptr) return;
        // An enlarged window shows the screen enlarged by a whole factor.
        factor_ = std::max(1, std::min(target->w / screen.width, target->h / screen.height));
        SDL_Rect to{0, 0, screen.width * factor_, screen.height * factor_};
        if (factor_ == 1) {
            SDL_BlitSurface(source, nullptr, target, &to);
        } else {
            SDL_BlitScaled(source, nullptr, target, &to);
        }
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurface(window_);
        shown_ = screen;
    }

    void Wake() override {
        // The wake-up carries nothing: the messages themselves wait in the display's own queue,
        // so a full SDL queue loses none of them.
        SDL_Event event{};
        event.type = wakeEvent_;
        SDL_PushEvent(&event);
    }

    void SetCapture(bool on) override {
        captured_ = on;
        SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
    }

    bool Interactive() const override { return true; }

    void SetWaitCursor(bool on) override {
        if (on && waitCursor_ == nullptr)
            waitCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
        SDL_SetCursor(on && waitCursor_ != nullptr ? waitCursor_ : SDL_GetDefaultCursor());
    }

    void Raise() override { SDL_RaiseWindow(window_); }
    void Minimize() override { SDL_MinimizeWindow(window_); }
    bool Beep() override { return SoundBeepTone(); }

private:
    // Window pixels to screen pixels; outside the window too.
    i32 ScreenX(i32 x) const { return static_cast<i32>(std::floor(static_cast<f64>(x) / factor_)); }
    i32 ScreenY(i32 y) const { return static_cast<i32>(std::floor(static_cast<f64>(y) / factor_)); }

    void Translate(const SDL_Event& event, std::vector<Message>& input) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // A double click comes as a second down, which the view takes as a pen-down; the
                // right button is the device's tap and hold.
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                MessageKind kind;
                if (event.button.button == SDL_BUTTON_LEFT) {
                    kind = down ? MessageKind::kStylusDown : MessageKind::kStylusUp;
                } else if (event.button.button == SDL_BUTTON_RIGHT) {
                    kind = down ? MessageKind::kRightDown : MessageKind::kRightUp;
                } else {
                    return;
                }
                input.push_back(Message{
                    .kind = kind, .x = ScreenX(event.button.x), .y = ScreenY(event.button.y)});
                return;
            }
            case SDL_MOUSEMOTION:
                input.push_back(Message{.kind = MessageKind::kStylusMove,
                                        .x = ScreenX(event.motion.x),
                                        .y = ScreenY(event.motion.y)});
                return;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const u32 code = DeviceKeyOfKeyboard(event.key.keysym.sym)) {
                    input.push_back(Message{.kind = event.type == SDL_KEYDOWN
                                                        ? MessageKind::kKeyDown
                                                        : MessageKind::kKeyUp,
                                            .key = code});
                }
                return;
            case SDL_TEXTINPUT:
                for (const char16_t unit : Utf8ToUtf16(event.text.text))
                    input.push_back(Message{.kind = MessageKind::kChar, .key = unit});
                return;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        input.push_back(Message{.kind = MessageKind::kActivate, .wParam = 1});
                        return;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        input.push_back(Message{.kind = MessageKind::kFocusLost});
                        input.push_back(Message{.kind = MessageKind::kActivate, .wParam = 0});
                        return;
                    case SDL_WINDOWEVENT_LEAVE:
                        // Without the capture no more moves come: the stroke ends here.
                        if (!captured_) input.push_back(Message{.kind = MessageKind::kFocusLost});
                        return;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (shown_.pixels != nullptr) Present(shown_);
                        return;
                    case SDL_WINDOWEVENT_CLOSE:
                        input.push_back(Message{.kind = MessageKind::kClose});
                        return;
                    default:
                        return;
                }
            case SDL_QUIT:
                input.push_back(Message{.kind = MessageKind::kClose});
                return;
            default:
                return;
        }
    }

    Size screen_;
    SDL_Window* window_ = nullptr;
    SDL_Cursor* waitCursor_ = nullptr;
    u32 wakeEvent_ = 0;
    i32 factor_ = 1;
    bool captured_ = false;
    Bitmap16 shown_;
};

}  // namespace

std::unique_ptr<VideoBackend> MakeSdlBackend(Size screen, std::string& error) {
    auto backend = std::make_unique<SdlBackend>(screen);
    if (!backend->Open(error)) return nullptr;
    return backend;
}

}  // namespace mv::platform
