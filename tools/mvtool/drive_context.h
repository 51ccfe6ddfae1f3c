#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "core/draw/navigation/fix_pass.h"
#include "net/traffic_worker.h"
#include "prompt_texts.h"
#include "tool_context.h"

namespace mv::tool {

// What `mvtool drive` prints and counts: one line an event, tab-separated, T the milliseconds
// since the GPS was switched on. Events come from the receiver threads; the lines go out in the
// order they happen.
class DriveContext final : public ToolContext, public ARIClient::TrafficContext {
public:
    DriveContext(platform::PowerNotifications& power, bool toFinish, bool deadReckoned);

    // Just before GpsOn: the start of T and of the fix state's changes.
    void StartClock();
    // What the drive came to: "fixes N matched M reroutes R prompts P".
    std::string Summary();

    // As the shell's: the argument into the redraw-all flag, a paint asked of the main thread.
    void RequestRedraw(i32 argument) override;
    void OnGpsDataTimeout() override;
    void PlayVoicePrompt(std::string_view word, bool moreFollow) override;
    void OnTrackPoint() override;
    void OnFixProcessed(const FixPass& pass) override;
    // From now on the passages are printed: a drive that uploads them says what it closed.
    void PrintTransits() { printTransits_ = true; }
    // Prints "transit T EDGE ENTRY EXIT" when the passage closes a record of the transit list
    // and the passages are printed.
    i32 OnEdgeTransit(i32 fromEdge, i32 toEdge, i32 routeSteps) override;

    // The traffic worker's questions, as the program's context answers them.
    u16 GetSendTrafficPeriod() const override { return sendTrafficPeriod; }
    bool SetNetworkBusy(bool busy) override { return jGPSContext::SetNetworkBusy(busy); }
    std::optional<std::vector<ARIClient::TransitRecord>> TakeEdgeTransits() override;
    void KeepJamReports(const std::vector<ARIClient::TransitRecord>& reports) override;
    // "upload T N ok|failed": an exchange took N records and the server did or did not accept
    // them.
    void OnUpload(u32 taken, bool accepted);

    // A paint was asked for and not yet done.
    std::atomic<bool> paintAsked{false};

private:
    u32 Since() { return GetTickCount() - startTick_; }
    // Prints the complete prompts said and a changed fix state; with eventsMutex_ held.
    void FlushLocked();
    void PrintLocked(const std::string& line);

    const bool toFinish_;
    const bool deadReckoned_;
    std::atomic<bool> printTransits_{false};
    const PromptTexts texts_ = ReadPromptTexts();
    std::mutex eventsMutex_;
    u32 startTick_ = 0;
    i32 fixState_ = 0;
    // A fix state not yet printed.
    std::optional<i32> pendingState_;
    SaidWords said_;
    u32 fixes_ = 0;
    u32 matched_ = 0;
    u32 reroutes_ = 0;
    u32 prompts_ = 0;
};

}  // namespace mv::tool
