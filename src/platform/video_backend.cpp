#include "platform/video_backend.h"

#include <cstdlib>
#include <string_view>

namespace mv::platform {

std::unique_ptr<VideoBackend> MakeSdlBackend(Size screen, std::string& error);

bool HeadlessVideoAsked() {
    const char* video = std::getenv("MARAVEL_VIDEO");
    return video != nullptr && std::string_view(video) == "headless";
}

std::unique_ptr<VideoBackend> MakeVideoBackend(Size screen, std::string& error) {
    if (HeadlessVideoAsked()) return MakeHeadlessBackend();
    return MakeSdlBackend(screen, error);
}

}  // namespace mv::platform
