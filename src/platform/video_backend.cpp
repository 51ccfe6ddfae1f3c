#include "platform/video_backend.h"

#include <cstdlib>
#include <string_view>

namespace mv::platform {

std::unique_ptr<VideoBackend> MakeSdlBackend(Size screen, std::string& error);

std::unique_ptr<VideoBackend> MakeVideoBackend(Size screen, std::string& error) {
    const char* video = std::getenv("MARAVEL_VIDEO");
    if (video != nullptr && std::string_view(video) == "headless") return MakeHeadlessBackend();
    return MakeSdlBackend(screen, error);
}

}  // namespace mv::platform
