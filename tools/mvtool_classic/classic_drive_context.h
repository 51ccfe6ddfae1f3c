#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "mvtool/prompt_texts.h"
#include "platform/time/clock.h"
#include "tool_gps_context.h"

namespace mv::tool {

// What `mvtool-classic drive` prints and counts: one line an event, tab-separated, T the
// milliseconds since the GPS was switched on; a pass of the guidance prints its lines with its
// fix line last.
class ClassicDriveContext final : public ToolGpsContext {
public:
    explicit ClassicDriveContext(bool toFinish);

    // Just before GpsOn: the start of T and of the fix state's changes.
    void StartClock();
    // "fixes N matched M reroutes R prompts P".
    std::string Summary();

    i32 GuidanceStep() override;
    void OnRouteCalculated(i32 candidate, bool made) override;
    void PlayVoicePrompt(std::string_view name, bool wait) override;
    void OnGpsDataTimeout() override;

private:
    u32 Since() const { return platform::TickCount() - startTick_; }
    // The prompts whose last word has come; with the mutex held.
    void FlushLocked();
    // A fix state other than the last printed; with the mutex held.
    void PrintStateLocked();
    void PrintFixLocked();

    const bool toFinish_;
    const PromptTexts texts_;
    std::mutex mutex_;
    u32 startTick_ = 0;
    i32 fixState_ = 0;
    SaidWords said_;
    u32 fixes_ = 0;
    u32 matchedFixes_ = 0;
    u32 routesFound_ = 0;
    u32 prompts_ = 0;
};

}  // namespace mv::tool
