#include "platform/display/program_loop.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/files/whole_file.h"
#include "platform/scripts/input_script.h"
#include "platform/window/screen.h"
#include "platform/window/video_backend.h"
#include "platform/window/window.h"

namespace mv::platform {
namespace {

// The most an input script may hold.
constexpr std::size_t kLargestScript = 1 << 20;

std::optional<std::string> ReadScript(const char* path) {
    const std::optional<std::vector<u8>> bytes = ReadRegularFile(path, kLargestScript);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void Say(std::string_view program, const std::string& message) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 message.c_str());
}

// Whether `name` is unset, empty or one of `known`: a value the program would pass over silently,
// leaving the user to wonder why the trace or the code page is not the one asked for, is said.
bool EnvKnown(const char* name, std::initializer_list<std::string_view> known) {
    const char* set = std::getenv(name);
    if (set == nullptr || *set == '\0') return true;
    for (const std::string_view value : known) {
        if (value == set) return true;
    }
    return false;
}

}  // namespace

bool EnvIs(const char* name, std::string_view value) {
    const char* set = std::getenv(name);
    return set != nullptr && std::string_view(set) == value;
}

std::unique_ptr<Display> OpenProgramDisplay(std::string_view program, int& status) {
    if (!EnvKnown("MARAVEL_TRACE", {"0", "1"})) {
        Say(program, "MARAVEL_TRACE must be 1 (a trace) or 0 (none)");
        status = 2;
        return nullptr;
    }
    if (!EnvKnown("MARAVEL_CODEPAGE", {"1251", "1252"})) {
        Say(program, "MARAVEL_CODEPAGE must be 1251 or 1252");
        status = 2;
        return nullptr;
    }
    const std::optional<Size> screen = ScreenSize();
    if (!screen) {
        Say(program, "MARAVEL_SCREEN must be WIDTHxHEIGHT, each side 1 to " +
                         std::to_string(kLargestScreenSide) + " pixels (for example 480x640)");
        status = 2;
        return nullptr;
    }
    std::string error;
    std::unique_ptr<VideoBackend> backend = MakeVideoBackend(*screen, error);
    if (!backend) {
        Say(program, error);
        status = 1;
        return nullptr;
    }
    return std::make_unique<Display>(std::move(backend), *screen);
}

bool ReadHeadlessScript(std::string_view program, std::optional<HeadlessScript>& script) {
    script.reset();
    const char* path = std::getenv("MARAVEL_SCRIPT");
    if (path == nullptr) return true;
    const std::optional<std::string> text = ReadScript(path);
    if (!text) {
        Say(program, std::string("cannot read the script ") + path);
        return false;
    }
    script = HeadlessScript{path, *text};
    return true;
}

int RunHeadless(std::string_view program, const std::optional<HeadlessScript>& script,
                Display& display, ScriptTime& time, const std::function<bool()>& closeMainWindow,
                const ScriptMenuPlayer& menus, const ScriptStepObserver& observer) {
    display.PumpMessages();
    if (script) {
        std::string error;
        const auto steps = ParseInputScript(script->text, error);
        if (!steps) {
            Say(program, script->path + ": " + error);
            return 2;
        }
        if (!RunInputScript(display, time, *steps, error, menus, observer)) {
            Say(program, script->path + ": " + error);
            return 1;
        }
    }
    if (const char* shot = std::getenv("MARAVEL_SCREENSHOT")) {
        if (!display.GetScreen().WritePng(shot)) {
            Say(program, std::string("cannot write ") + shot);
            return 1;
        }
    }
    return closeMainWindow() ? 0 : 3;
}

}  // namespace mv::platform
