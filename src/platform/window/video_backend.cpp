#include "platform/window/video_backend.h"

#include <cstdlib>
#include <string_view>

namespace mv::platform {
namespace {

// Set once at a program's start, before any thread that could make a display.
WindowBackendMaker installedWindowMaker = nullptr;

}  // namespace

void InstallWindowBackend(WindowBackendMaker maker) {
    installedWindowMaker = maker;
}

bool HeadlessVideoAsked() {
    const char* video = std::getenv("MARAVEL_VIDEO");
    return video != nullptr && std::string_view(video) == "headless";
}

std::unique_ptr<VideoBackend> MakeVideoBackend(Size screen, std::string& error) {
    if (HeadlessVideoAsked()) return MakeHeadlessBackend();
    if (installedWindowMaker == nullptr) {
        error = "no desktop window in this program (MARAVEL_VIDEO=headless runs without one)";
        return nullptr;
    }
    return installedWindowMaker(screen, error);
}

}  // namespace mv::platform
