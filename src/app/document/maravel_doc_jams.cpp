// The document's jams: the jams file of the open map applied to the road graph and the map,
// its expiry timer, and the Jams command.
#include <cstdio>
#include <set>
#include <tuple>

#include "app/document/files/jams_file.h"
#include "app/document/maravel_doc.h"
#include "app/document/road_edits/road_edit_reset.h"
#include "app/resources/command_ids.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/view/maravel_view.h"
#include "platform/files/whole_file.h"
#include "platform/text/text.h"
#include "platform/time/calendar.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {
namespace {

// The version mismatches already told in a bubble: (catalog version, subversion, file version).
using VersionMismatch = std::tuple<u32, u32, u32>;
std::set<VersionMismatch>& ToldMismatches() {
    static std::set<VersionMismatch> told;
    return told;
}

std::u16string VersionMismatchText(u32 version, u32 subversion, u32 fileVersion) {
    const std::string format =
        platform::Utf16ToUtf8(Localised(u"Loaded map version: %d.%d (%d.x required)",
                                        u"Загружена версия карты: %d.%d (требуется %d.x)"));
    char text[160];
    std::snprintf(text, sizeof text, format.c_str(), version, subversion, fileVersion);
    return platform::Utf8ToUtf16(text);
}

}  // namespace

i32 MaravelDoc::ApplyJams(i32 interactive) {
    // What the trace tells of this application.
    JamsOutcome outcome = JamsOutcome::kOk;
    std::size_t kept = 0;
    u32 count = 0;
    std::optional<i64> timer;
    const auto ended = [&](i32 result) {
        Trace(JamsTraceLine(result, outcome, kept, count, timer));
        return result;
    };
    if (modified) {
        RequestRedraw();
        outcome = JamsOutcome::kModified;
        return ended(0);
    }
    context.DrawMessage(nullptr, Localised(u"Applying jams...", u"Применение пробок..."));
    StopJamsTimer();
    if (context.LoadRoutingChart() == nullptr) {
        RequestRedraw();
        outcome = JamsOutcome::kNoRoutingCell;
        return ended(0);
    }
    const bool wereOn = context.jamsShown;
    if (wereOn) ClearJams(0);
    platform::FileReadFailure failure = platform::FileReadFailure::kMissing;
    const std::optional<std::vector<u8>> bytes = platform::ReadRegularFile(
        JamsFilePath(context.GetDocumentPath()), kLargestJamsFile, &failure);
    const bool routeSet = context.GetRouteStart(nullptr) && context.GetRouteFinish(nullptr);
    if (!bytes && failure != platform::FileReadFailure::kTooLarge &&
        failure != platform::FileReadFailure::kReadError) {
        context.jamsShown = true;
        if (wereOn && routeSet) RecalculateRouteOverJams();
        RequestRedraw();
        outcome = JamsOutcome::kNoFile;
        return ended(0);
    }
    const platform::SystemTime now = platform::LocalTime();
    const i64 nowSeconds = platform::CalendarSeconds(now);
    JamsFileContents contents =
        bytes
            ? ReadJamsFile(*bytes, JamsMapIdentity{context.catalog.title, context.catalog.version},
                           nowSeconds)
            : JamsFileNotRead(JamsOutcome::kReadError);
    outcome = contents.outcome;
    count = contents.count;
    if (outcome == JamsOutcome::kBadHeader || outcome == JamsOutcome::kOtherMap) {
        context.jamsShown = true;
        return ended(0);
    }
    if (outcome == JamsOutcome::kOtherVersion) {
        const std::u16string text = VersionMismatchText(
            context.catalog.version, context.catalog.subversion, contents.fileVersion);
        if (interactive != 0) {
            ShowMessage(text, platform::kMessageBoxIconStop);
        } else if (ToldMismatches()
                       .emplace(context.catalog.version, context.catalog.subversion,
                                contents.fileVersion)
                       .second) {
            ShowNotification(std::u16string(Localised(u"Cannot apply update:\r\n",
                                                      u"Ошибка применения корректуры:\r\n")) +
                             text);
        }
        return ended(0);
    }
    context.ClearTrafficJams();
    if (!contents.objects.empty()) {
        context.ApplyTrafficJams(contents.objects, contents.forward, contents.reverse);
        kept = contents.objects.size();
    }
    if (kept != 0 || wereOn) {
        context.redraw = true;
        if (routeSet) RecalculateRouteOverJams();
    }
    context.jamsShown = true;
    RequestRedraw();
    nextJamExpiry = 0;
    if (view != nullptr) view->jamsDue = 0;
    if (settings.clearJams && contents.earliestExpiry) {
        const i64 seconds = JamsTimerSeconds(*contents.earliestExpiry);
        timer = seconds;
        if (view != nullptr) {
            view->SetTimer(kJamsTimer, JamsTimerMs(seconds));
            view->jamsDue = nowSeconds + seconds + 30;
        }
        nextJamExpiry = NextJamExpiry(now, seconds);
    }
    return ended(outcome == JamsOutcome::kOk ? 1 : 0);
}

void MaravelDoc::RecalculateRouteOverJams() {
    if (context.GetGpsState() != 0) {
        RequestRouteCalculation();
        return;
    }
    context.DrawMessage(nullptr, context.GetSeekingText());
    if (context.CalculateRouteToFinish(false)) context.OnNewRoute();
}

void MaravelDoc::StopJamsTimer() {
    if (view == nullptr) return;
    view->jamsDue = 0;
    view->KillTimer(kJamsTimer);
}

void MaravelDoc::ClearJams(i32 redraw) {
    platform::ShowWaitCursor(true);
    context.DrawMessage(nullptr, context.GetIndexingText());
    nextJamExpiry = 0;
    // Jams switched off stay off: no expiry applies the file again behind the user's back.
    StopJamsTimer();
    context.ClearTrafficJams();
    RestoreFiledRoadEdits(context);
    if (redraw != 0 && context.GetRouteStart(nullptr) && context.GetRouteFinish(nullptr)) {
        context.DrawMessage(nullptr, context.GetSeekingText());
        context.CalculateRouteToFinish(false);
    }
    context.redraw = true;
    if (redraw != 0) RequestRedraw();
    modified = false;
    platform::ShowWaitCursor(false);
    Trace("jams cleared");
}

void MaravelDoc::OnJams() {
    RequestRedraw();
    if (context.jamsShown) {
        ClearJams(1);
    } else if (!modified) {
        ApplyJams(1);
    }
}

platform::CommandState MaravelDoc::JamsState() const {
    return platform::CommandState{.enabled = !modified, .checked = context.jamsShown};
}

}  // namespace mv
