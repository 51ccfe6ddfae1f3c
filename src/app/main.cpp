// maravel [DOCUMENT]: the map on the device's screen, in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/device_reports.h"
#include "app/maravel_app.h"
#include "app/nmea_feed.h"
#include "platform/headless_clock.h"
#include "platform/input_script.h"
#include "platform/one_instance.h"
#include "platform/text.h"
#include "platform/whole_file.h"

namespace {

using namespace mv;

// The most an input script may hold.
constexpr std::size_t kLargestScript = 1 << 20;

bool EnvIs(const char* name, std::string_view value) {
    const char* set = std::getenv(name);
    return set != nullptr && std::string_view(set) == value;
}

std::optional<std::string> ReadScript(const char* path) {
    const std::optional<std::vector<u8>> bytes = platform::ReadRegularFile(path, kLargestScript);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Headless: paints, plays $MARAVEL_SCRIPT, writes $MARAVEL_SCREENSHOT, then closes the main
// window as the user does; 3 when it stays open.
int RunHeadless(platform::Display& display, platform::ScriptTime& time, MaravelApp& app) {
    display.PumpMessages();
    if (const char* path = std::getenv("MARAVEL_SCRIPT")) {
        const std::optional<std::string> text = ReadScript(path);
        if (!text) {
            std::fprintf(stderr, "maravel: cannot read the script %s\n", path);
            return 2;
        }
        std::string error;
        const auto steps = platform::ParseInputScript(*text, error);
        if (!steps) {
            std::fprintf(stderr, "maravel: %s: %s\n", path, error.c_str());
            return 2;
        }
        const platform::ScriptMenuPlayer menus = [&app](std::span<const std::u16string> texts) {
            return app.PlayMenuPath(texts);
        };
        if (!platform::RunInputScript(display, time, *steps, error, menus)) {
            std::fprintf(stderr, "maravel: %s\n", error.c_str());
            return 1;
        }
    }
    if (const char* shot = std::getenv("MARAVEL_SCREENSHOT")) {
        if (!display.GetScreen().WritePng(shot)) {
            std::fprintf(stderr, "maravel: cannot write %s\n", shot);
            return 1;
        }
    }
    app.CancelOpenMenus();
    return app.MainWindowOpen() && !app.CloseMainWindow() ? 3 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: maravel [DOCUMENT]\n");
        return 1;
    }
    // Before anything is said or written: a start that the first instance answers ends without
    // a trace of itself.
    platform::OneInstance instance(platform::ProgramInstanceName());
    if (instance.Claim() == platform::InstanceClaim::kAnswered) return -1;
    const bool headless = EnvIs("MARAVEL_VIDEO", "headless");
    std::string error;
    // Headless time is the script's: it moves only by its waits, unless MARAVEL_SPEEDUP runs
    // it at a multiple of the wall's pace. A recorded NMEA file may stand for the receiver.
    std::optional<platform::HeadlessClock> clock;
    std::unique_ptr<NmeaFeed> feed;
    if (headless) {
        const std::optional<platform::HeadlessTimeSettings> time =
            platform::ReadHeadlessTimeSettings(error);
        if (!time) {
            std::fprintf(stderr, "maravel: %s\n", error.c_str());
            return 2;
        }
        clock.emplace(*time);
        if (const char* nmea = std::getenv("MARAVEL_NMEA")) {
            feed = NmeaFeed::Open(nmea, *clock, error);
            if (!feed) {
                std::fprintf(stderr, "maravel: %s\n", error.c_str());
                return 1;
            }
        }
    }
    TraceDeviceReports();

    const std::optional<platform::Size> screen = platform::ScreenSize();
    if (!screen) {
        std::fprintf(stderr,
                     "maravel: MARAVEL_SCREEN must be WIDTHxHEIGHT, each side 1 to %d pixels "
                     "(for example 480x640)\n",
                     platform::kLargestScreenSide);
        return 2;
    }
    const platform::Size size = *screen;
    std::unique_ptr<platform::VideoBackend> backend = platform::MakeVideoBackend(size, error);
    if (!backend) {
        std::fprintf(stderr, "maravel: %s\n", error.c_str());
        return 1;
    }
    platform::Display display(std::move(backend), size);
    // Made after the clock, the receiver's feed and the display, and so gone before them: the
    // document's threads use them until it stops.
    MaravelApp app;
    std::optional<std::u16string> document;
    // Made absolute, so that the map named for the next start is found from any folder.
    std::error_code absoluteError;
    if (argc == 2)
        document =
            platform::Utf8ToUtf16(std::filesystem::absolute(argv[1], absoluteError).string());
    if (!app.InitInstance(display, document, error)) {
        std::fprintf(stderr, "maravel: %s\n", error.c_str());
        return 1;
    }
    if (feed) feed->Attach(app.Document()->context);
    instance.MainWindowShown([&display] { display.PostMessage(MaravelApp::kRaiseMessage, 0); });
    const int result =
        headless ? RunHeadless(display, feed ? feed->Time() : clock->Time(), app) : display.Run();
    instance.MainWindowClosed();
    app.ExitInstance();
    return result;
}
