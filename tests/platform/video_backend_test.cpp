// The display a program gets: headless when asked, else the desktop window that the program
// installed; and the beep, which only a display with a user sounds.
#include "platform/window/video_backend.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/window/message_beep.h"
#include "platform/window/window.h"
#include "support/device_trace_lines.h"
#include "support/scoped_env.h"

namespace mv::platform {
namespace {

class DesktopFake final : public VideoBackend {
public:
    explicit DesktopFake(bool interactive, int* beeps = nullptr)
        : interactive_(interactive), beeps_(beeps) {}
    void Poll(std::vector<Message>&, u32) override {}
    void Present(const Bitmap16&) override {}
    void Wake() override {}
    bool Interactive() const override { return interactive_; }
    bool Beep() override {
        if (beeps_ != nullptr) ++*beeps_;
        return true;
    }

private:
    bool interactive_;
    int* beeps_;
};

std::unique_ptr<VideoBackend> MakeDesktopFake(Size, std::string&) {
    return std::make_unique<DesktopFake>(true);
}

TEST(VideoBackend, AWindowComesOnlyFromTheBackendTheProgramInstalled) {
    const struct {
        const char* name;
        std::optional<std::string> video;
        WindowBackendMaker installed;
        bool made;
        bool interactive;
    } cases[] = {
        {"headless, nothing installed", "headless", nullptr, true, false},
        {"headless over an installed window", "headless", &MakeDesktopFake, true, false},
        {"a window, nothing installed", std::nullopt, nullptr, false, false},
        {"a window installed", std::nullopt, &MakeDesktopFake, true, true},
    };
    for (const auto& c : cases) {
        const test::ScopedEnv video("MARAVEL_VIDEO", c.video);
        InstallWindowBackend(c.installed);
        std::string error;
        const std::unique_ptr<VideoBackend> backend = MakeVideoBackend({240, 320}, error);
        ASSERT_EQ(backend != nullptr, c.made) << c.name;
        if (backend) {
            EXPECT_EQ(backend->Interactive(), c.interactive) << c.name;
        } else {
            EXPECT_NE(error.find("no desktop window"), std::string::npos)
                << c.name << ": " << error;
        }
    }
    InstallWindowBackend(nullptr);
}

TEST(MessageBeep, SoundsOnlyOnADisplayWithAUserAndIsTracedAlways) {
    for (const bool user : {false, true}) {
        int beeps = 0;
        Display display(std::make_unique<DesktopFake>(user, &beeps), {240, 320});
        test::DeviceTraceLines trace;
        EXPECT_TRUE(MessageBeep(kMbIconQuestion));
        EXPECT_EQ(beeps, user ? 1 : 0) << user;
        EXPECT_EQ(trace.lines, std::vector<std::string>{"beep 32"}) << user;
    }
}

}  // namespace
}  // namespace mv::platform
