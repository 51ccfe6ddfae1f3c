#include "app/shell/classic/voice_prompts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/shell/sound_trace.h"
#include "app/shell/ui_code_page.h"
#include "platform/files/program_folder.h"
#include "platform/locks/lock_guard.h"

namespace mv {

std::string VoicePromptFileName(std::string_view name, i32 codePage) {
    std::string file(name);
    std::ranges::transform(file, file.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    constexpr std::string_view kWave = ".wav";
    if (file.ends_with(kWave)) file.resize(file.size() - kWave.size());
    file += codePage == kRussianCodePage ? ".ru" : ".en";
    file += kWave;
    return file;
}

VoicePrompts::VoicePrompts(std::unique_ptr<PromptSound> sound) : sound_(std::move(sound)) {}

VoicePrompts::~VoicePrompts() {
    const platform::LockGuard lock(mutex_);
    EndSounding();
}

void VoicePrompts::Play(std::string_view name, bool wait, i32 codePage) {
    const std::filesystem::path file = platform::ShippedPath(VoicePromptFileName(name, codePage));
    const platform::LockGuard lock(mutex_);
    EndSounding();
    TraceSoundPlay(file);
    const platform::PlayResult result = sound_->Start(file);
    if (result != platform::PlayResult::kPlayed) {
        TraceSoundEnd(file, result);
        return;
    }
    if (!wait) {
        sounding_ = file;
        return;
    }
    sound_->WaitForEnd();
    TraceSoundEnd(file, result);
}

void VoicePrompts::EndSounding() {
    if (!sounding_) return;
    TraceSoundEnd(*sounding_, platform::PlayResult::kPlayed);
    sounding_.reset();
}

}  // namespace mv
