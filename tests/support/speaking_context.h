#pragma once

#include <string>
#include <string_view>

#include "core/map/context/context.h"

namespace mv::test {

// The engine's context with the words of the voice prompts noted, each with its flag:
// "Right/1 SidePass/0".
class SpeakingContext final : public jContext {
public:
    SpeakingContext() : jContext(4.0) {}
    void PlayVoicePrompt(std::string_view word, bool moreFollow) override {
        said += (said.empty() ? "" : " ") + std::string(word) + (moreFollow ? "/1" : "/0");
    }
    std::string said;
};

}  // namespace mv::test
