#include "platform/video_backend.h"

#include <cstdlib>
#include <string_view>

namespace mv::platform {

#ifdef MARAVEL_HAVE_SDL
std::unique_ptr<VideoBackend> MakeSdlBackend(Size screen, std::string& error);
#endif

std::unique_ptr<VideoBackend> MakeVideoBackend(Size screen, std::string& error) {
    const char* video = std::getenv("MARAVEL_VIDEO");
    if (video != nullptr && std::string_view(video) == "headless") return MakeHeadlessBackend();
#ifdef MARAVEL_HAVE_SDL
    return MakeSdlBackend(screen, error);
#else
    (void)screen;
    error = "this build has no display support; set MARAVEL_VIDEO=headless";
    return nullptr;
#endif
}

}  // namespace mv::platform
