// The document's update cycle and receiver events: background and interactive update checks,
// what their results change on the map, and the receiver restarted or the guidance reset after
// the device woke.
#include "app/document/maravel_doc.h"
#include "app/document/services/update_box.h"
#include "app/resources/command_ids.h"
#include "app/shell/ui_code_page.h"
#include "app/view/maravel_view.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/route/router.h"
#include "platform/time/calendar.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {

UpdateCycleHost MaravelDoc::UpdateHost() {
    return UpdateCycleHost{
        .setNetworkBusy = [this](bool busy) { context.SetNetworkBusy(busy); },
        .notify = [this](std::u16string_view text) { ShowNotification(text); },
        .resultReady = [this] { context.RequestRedraw(0); },
        .failed =
            [this] {
                if (updateWarnsByVoice_) context.PlayVoicePrompt("ErrorUpdate", false);
            },
    };
}

UpdateCheckRequest MaravelDoc::UpdateRequest(bool interactive) const {
    return DocumentUpdateRequest(settings, context.GetDocumentPath(), interactive);
}

i32 MaravelDoc::StartUpdateTimer(i32 interactive) {
    if (updates.Busy()) return 0;
    if (interactive != 0) return static_cast<i32>(RunUpdateCheck(1));
    const u16 period = settings.updatePeriod;
    if (period != 0 && view != nullptr) {
        view->KillTimer(kUpdateTimer);
        view->updateDue = 0;
    }
    updateWarnsByVoice_ = settings.warnOnUpdateError;
    updates.SetRequest(UpdateRequest(false));
    updates.RunInBackground();
    if (period != 0 && context.GetGpsState() != 0 && view != nullptr) {
        view->SetTimer(kUpdateTimer, u32{period} * 60000);
        view->updateDue = platform::CalendarSeconds(platform::LocalTime()) + i64{period} * 60 + 30;
    }
    return 0;
}

u32 MaravelDoc::RunUpdateCheck(i32 interactive) {
    std::vector<std::u16string> notes;
    const u32 result = RunUpdateCheckInBox(UpdateRequest(interactive != 0), notes,
                                           [this](bool busy) { context.SetNetworkBusy(busy); });
    if (interactive != 0 && result >= kUpdateServerNotReached) {
        const bool accessDenied = (result & 0xFFFF0000) == kUpdateAccessDenied;
        if (!accessDenied && settings.warnOnUpdateError) {
            context.PlayVoicePrompt("ErrorUpdate", false);
        } else if (accessDenied) {
            ShowMessage(Localised(u"Access denied", u"Доступ запрещён"),
                        platform::kMessageBoxIconStop);
        } else if ((result & 0xFFFF0000) == kUpdateServerNotReached) {
            ShowMessage(
                Localised(u"Cannot connect to server", u"Невозможно соединиться с сервером"),
                platform::kMessageBoxIconStop);
        } else {
            ShowMessage(Localised(u"Unknown error, try later", u"Ошибка, попробуйте позже"),
                        platform::kMessageBoxIconStop);
        }
    }
    for (const std::u16string& note : notes)
        ShowNotification(note);
    return result;
}

void MaravelDoc::OnUpdateDone() {
    const u32 result = updates.TakeResult();
    if (result == 0) return;
    if ((result & kUpdateSavedJams) != 0) {
        // Applying the jams clears and applies the corrections again itself.
        ApplyJams(0);
    } else if ((result & kUpdateSavedCorrections) != 0 && !modified) {
        const bool jamsWereOn = context.jamsShown;
        ClearJams(1);
        if (jamsWereOn) {
            ApplyJams(0);
        } else {
            RequestRedraw();
        }
    } else {
        RequestRedraw();
    }
}

void MaravelDoc::OnCheckUpdates() {
    if (context.sendTrafficPeriod == 0 || settings.login.empty()) return;
    RequestRedraw();
    StartUpdateTimer(1);
    WakeTraffic();
    ApplyJams(1);
}

platform::CommandState MaravelDoc::UpdateState() const {
    return platform::CommandState{.enabled = context.sendTrafficPeriod != 0 &&
                                             !settings.login.empty() && !updates.Busy()};
}

void MaravelDoc::RestartGps() {
    if (!context.restartOnTimeout || context.GetGpsState() == 0 || updates.Busy() ||
        !traffic.IsIdle()) {
        return;
    }
    const bool followed = context.followGps;
    context.GpsOff(0);
    context.ResetPositionState();
    context.GpsOn();
    if (context.GetGpsState() == 0) {
        RequestRedraw();
    } else if (followed) {
        context.SetFollowGps(true, 0);
    }
}

void MaravelDoc::OnPowerResume() {
    {
        const ScopedLock position(context.PositionLock());
        if (position.held()) context.navigation.slowMovementCount = 0;
    }
    if (jCtxChart* chart = context.LoadRoutingChart()) {
        if (jRouter* router = context.GetChartRouter(*chart)) router->ResetGuidance();
    }
}

}  // namespace mv
