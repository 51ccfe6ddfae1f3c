#pragma once

#include <optional>

#include "app/shell/classic/prompt_sound.h"
#include "platform/int_types.h"

namespace mv {

// The loudspeaker of a device without one (headless): a wave file sounds for its length on the
// program's clock, so that a drive paced by the script's clock hears its prompts as long as
// the device would.
class ClockedPromptSound final : public PromptSound {
public:
    platform::PlayResult Start(const std::filesystem::path& file) override;
    void WaitForEnd() override;

private:
    // The tick at which the file sounding ends; none when none sounds.
    std::optional<u32> endTick_;
};

}  // namespace mv
