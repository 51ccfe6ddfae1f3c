// The older document's timed work: the update check (the Update command and timer 33, armed
// while the receiver's port is open) and the jams file (the Jams command and timer 27, its
// expiry).
#include <vector>

#include "app/document/classic/classic_doc.h"
#include "app/document/files/jams_file.h"
#include "app/document/road_edits/road_edit_reset.h"
#include "app/document/services/update_box.h"
#include "app/resources/command_ids.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "platform/files/whole_file.h"
#include "platform/time/calendar.h"
#include "platform/widgets/dialogs/message_box.h"
#include "platform/window/window.h"

namespace mv::classic {
namespace {

// The update check's period while the receiver's port is open.
constexpr u32 kUpdateTimerMs = 30000;

}  // namespace

UpdateCycleHost ClassicDoc::UpdateHost() {
    return UpdateCycleHost{
        // The older edition runs its exchanges without the network lock.
        .setNetworkBusy = [](bool) {},
        .notify = [this](std::u16string_view text) { bubbles.Add(text); },
        .resultReady = [this] { context.RequestRedraw(0); },
        .failed =
            [this] {
                if (settings.warnOnUpdateError) context.PlayVoicePrompt("ErrorUpdate", false);
            },
    };
}

UpdateCheckRequest ClassicDoc::UpdateRequest(bool interactive) const {
    return DocumentUpdateRequest(settings, context.GetDocumentPath(), interactive);
}

void ClassicDoc::OnComPortChanged(bool open) {
    if (!open) {
        if (hooks_.killTimer) hooks_.killTimer(kUpdateTimer);
        return;
    }
    if (settings.updatePeriod != 0 && hooks_.setTimer)
        hooks_.setTimer(kUpdateTimer, kUpdateTimerMs);
}

void ClassicDoc::OnTimer(u32 id) {
    if (id == kJamsTimer) {
        if (jamsApplied) ApplyJams();
    } else if (id == kUpdateTimer && !updates.Busy()) {
        updates.SetRequest(UpdateRequest(false));
        updates.RunInBackground();
    }
}

void ClassicDoc::OnCheckUpdates() {
    if (context.trafficPeriod == 0 || updates.Busy()) return;
    RequestRedraw();
    std::vector<std::u16string> notes;
    // The older edition runs its exchanges without the network lock.
    const i32 result =
        OlderUpdateResult(RunUpdateCheckInBox(UpdateRequest(true), notes, [](bool) {}));
    if (result < 0) {
        TellUpdateFailure(result);
    } else {
        TakeUpdateResult(static_cast<u32>(result));
    }
    for (const std::u16string& note : notes)
        bubbles.Add(note);
    if (traffic_) {
        Trace("traffic wake");
        traffic_->Wake();
    }
}

void ClassicDoc::TellUpdateFailure(i32 result) {
    // -2: access denied, always told; -1 no connection and -3 another answer by voice when so
    // set.
    if (result != -2 && settings.warnOnUpdateError) {
        context.PlayVoicePrompt("ErrorUpdate", false);
    } else if (result == -2) {
        ShowMessage(Localised(u"Access denied", u"Доступ запрещён"), platform::kMessageBoxIconStop);
    } else if (result == -1) {
        ShowMessage(Localised(u"Cannot connect to server", u"Невозможно соединиться с сервером"),
                    platform::kMessageBoxIconStop);
    } else {
        ShowMessage(Localised(u"Unknown error, try later", u"Ошибка, попробуйте позже"),
                    platform::kMessageBoxIconStop);
    }
}

void ClassicDoc::OnUpdateDone() {
    if (const u32 result = updates.TakeResult(); result != 0) TakeUpdateResult(result);
}

void ClassicDoc::TakeUpdateResult(u32 savedBits) {
    if ((savedBits & kUpdateSavedCorrections) != 0) {
        // The routing chart starts again from its own state under the new corrections.
        context.ClearTrafficJams();
        RestoreFiledRoadEdits(context);
    }
    if ((savedBits & (kUpdateSavedCorrections | kUpdateSavedJams)) != 0 && jamsApplied) ApplyJams();
    context.redraw = true;
    RequestRedraw();
}

bool ClassicDoc::ApplyJams() {
    if (hooks_.killTimer) hooks_.killTimer(kJamsTimer);
    nextJamExpiry = 0;
    context.ClearTrafficJams();
    std::optional<i64> timer;
    if (context.LoadRoutingChart() == nullptr) {
        Trace(JamsTraceLine(0, JamsOutcome::kNoRoutingCell, 0, 0, timer));
        return false;
    }
    platform::FileReadFailure failure = platform::FileReadFailure::kMissing;
    const std::optional<std::vector<u8>> bytes = platform::ReadRegularFile(
        JamsFilePath(context.GetDocumentPath()), kLargestJamsFile, &failure);
    const platform::SystemTime now = platform::LocalTime();
    const JamsFileContents contents =
        bytes
            ? ReadJamsFile(*bytes, JamsMapIdentity{context.catalog.title, context.catalog.version},
                           platform::CalendarSeconds(now))
        : failure == platform::FileReadFailure::kMissing ? JamsFileNotRead(JamsOutcome::kNoFile)
                                                         : JamsFileNotRead(JamsOutcome::kReadError);
    if (!contents.objects.empty())
        context.ApplyTrafficJams(contents.objects, contents.forward, contents.reverse);
    if (contents.earliestExpiry) {
        timer = JamsTimerSeconds(*contents.earliestExpiry);
        if (hooks_.setTimer) hooks_.setTimer(kJamsTimer, JamsTimerMs(*timer));
        nextJamExpiry = NextJamExpiry(now, *timer);
    }
    Trace(JamsTraceLine(contents.outcome == JamsOutcome::kOk ? 1 : 0, contents.outcome,
                        contents.objects.size(), contents.count, timer));
    context.redraw = true;
    RequestRedraw();
    return true;
}

void ClassicDoc::ClearJams() {
    if (hooks_.killTimer) hooks_.killTimer(kJamsTimer);
    nextJamExpiry = 0;
    context.ClearTrafficJams();
    jamsApplied = false;
    context.redraw = true;
    RequestRedraw();
    Trace("jams cleared");
}

}  // namespace mv::classic
