#include "platform/window/video_backend.h"

namespace mv::platform {
namespace {

class HeadlessBackend final : public VideoBackend {
public:
    void Poll(std::vector<Message>&, u32) override {}
    void Present(const Bitmap16&) override {}
    void Wake() override {}
};

}  // namespace

std::unique_ptr<VideoBackend> MakeHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace mv::platform
