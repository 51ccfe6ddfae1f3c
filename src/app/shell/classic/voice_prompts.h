#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/shell/classic/prompt_sound.h"
#include "platform/int_types.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"

namespace mv {

// The file name of the older edition's prompt `name`: the name in lower case without a final
// ".wav", then ".ru" under code page 1251 or ".en", then ".wav".
std::string VoicePromptFileName(std::string_view name, i32 codePage);

// The older edition's prompts, played on the calling thread: a waiting play returns once its
// file has sounded, any other at once while it sounds on, cut by the next play. The files ship
// with the program: taken from the program folder, else from beside the program. Each file is
// traced as it begins and ends ("sound play", "sound end"); a file cut or left sounding ends in
// the trace when the next play begins or the prompts go.
class VoicePrompts {
public:
    explicit VoicePrompts(std::unique_ptr<PromptSound> sound);
    ~VoicePrompts();
    VoicePrompts(const VoicePrompts&) = delete;
    VoicePrompts& operator=(const VoicePrompts&) = delete;

    // Any thread; a second one waits while the first plays a waiting prompt.
    void Play(std::string_view name, bool wait, i32 codePage);

private:
    void EndSounding() REQUIRES(mutex_);

    platform::Mutex mutex_;
    const std::unique_ptr<PromptSound> sound_ GUARDED_BY(mutex_);
    // The file left sounding by a play that did not wait.
    std::optional<std::filesystem::path> sounding_ GUARDED_BY(mutex_);
};

}  // namespace mv
