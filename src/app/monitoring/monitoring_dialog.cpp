#include "app/monitoring/monitoring_dialog.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "app/document/maravel_doc.h"
#include "app/resources/monitoring_templates.h"
#include "app/shell/ui_code_page.h"
#include "core/map/geometry/angle_units.h"
#include "net/monitoring_exchange.h"
#include "platform/locks/lock_guard.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {
namespace {

using platform::Dialog;
using platform::DialogEvent;
using namespace monitoring_dialog;

// Fills list `id` with `choices` and selects the one worth `value`; none when none is.
void FillChoices(Dialog& dialog, u32 id, std::span<const MonitoringChoice> choices, u32 value) {
    for (const MonitoringChoice& choice : choices) {
        const i32 at = dialog.AddComboItem(id, Localised(choice.english, choice.russian),
                                           static_cast<i64>(choice.value));
        if (choice.value == value) dialog.SetComboSelection(id, at);
    }
}

// What the selected item of list `id` stands for; 0 without a selection.
u32 ChosenValue(Dialog& dialog, u32 id) {
    const std::optional<platform::ComboItem> item =
        dialog.GetComboItem(id, dialog.ComboSelection(id));
    return item ? static_cast<u32>(item->data) : 0;
}

void EnableShowOnMap(Dialog& dialog) {
    dialog.EnableDlgItem(kShowOnMap, dialog.ComboSelection(kTargets) >= 0);
}

// The first stored track of a target and its newest point, none when it has no points.
struct StoredTarget {
    bool found = false;
    std::optional<TrackPoint> newest;
};

StoredTarget FindStoredTarget(MonitoringClient& client, u32 id) {
    const platform::LockGuard guard(client.StoreLock());
    const std::vector<MonitoringStoredTrack>& store = client.Store();
    const auto track = std::ranges::find(store, id, &MonitoringStoredTrack::id);
    if (track == store.end()) return {};
    if (track->points.empty()) return {.found = true, .newest = std::nullopt};
    return {.found = true, .newest = track->points.back()};
}

}  // namespace

MonitoringDialog::MonitoringDialog(MaravelDoc& document)
    : document_(document), enabled_(document.monitoring.Running()) {}

i32 MonitoringDialog::DoModal() {
    return platform::DialogBox(
        MonitoringTemplateFor(UiCodePage()), nullptr,
        [this](Dialog& dialog, const DialogEvent& event) { return Handle(dialog, event); });
}

bool MonitoringDialog::Handle(Dialog& dialog, const DialogEvent& event) {
    if (event.kind == DialogEvent::Kind::kInit) {
        DoDataExchange(dialog, false);
        OnInitDialog(dialog);
        return true;
    }
    if (event.kind != DialogEvent::Kind::kCommand) return false;
    switch (event.command) {
        case kRefresh:
            OnRefresh(dialog);
            return true;
        case kShowOnMap:
            OnShowOnMap(dialog);
            return true;
        case kEnabled:
            changed_ = true;
            return true;
        case kInterval:
        case kTrackLength:
            if (event.notification == platform::kCbnSelChange) changed_ = true;
            return true;
        case kTargets:
            if (event.notification == platform::kLbnSelChange) OnTargetChange(dialog);
            return true;
        case platform::kIdOk:
            OnOK(dialog);
            return true;
        default:
            return false;
    }
}

void MonitoringDialog::DoDataExchange(Dialog& dialog, bool save) {
    if (!save) {
        dialog.CheckDlgButton(kEnabled, enabled_);
        return;
    }
    enabled_ = dialog.IsDlgButtonChecked(kEnabled);
    MonitoringSettings settings = document_.monitoring.Settings();
    settings.intervalSeconds = ChosenValue(dialog, kInterval);
    settings.lengthMinutes = ChosenValue(dialog, kTrackLength);
    document_.monitoring.SetSettings(settings);
}

void MonitoringDialog::OnInitDialog(Dialog& dialog) {
    const MonitoringSettings settings = document_.monitoring.Settings();
    FillChoices(dialog, kInterval, MonitoringIntervalChoices(), settings.intervalSeconds);
    FillChoices(dialog, kTrackLength, MonitoringTrackLengthChoices(), settings.lengthMinutes);
    FillTargetList(dialog);
}

void MonitoringDialog::FillTargetList(Dialog& dialog) {
    dialog.ClearComboItems(kTargets);
    {
        MonitoringClient& client = document_.monitoring;
        const platform::LockGuard guard(client.StoreLock());
        for (const MonitoringStoredTrack& track : client.Store()) {
            const i32 at = dialog.AddComboItem(kTargets, track.name, track.id);
            if (at >= 0 && track.shown) dialog.SetComboSelection(kTargets, at);
        }
    }
    EnableShowOnMap(dialog);
}

void MonitoringDialog::StoreSelection(Dialog& dialog) {
    const i32 selected = dialog.ComboSelection(kTargets);
    MonitoringClient& client = document_.monitoring;
    const platform::LockGuard guard(client.StoreLock());
    std::vector<MonitoringStoredTrack>& store = client.Store();
    for (i32 row = dialog.ComboCount(kTargets) - 1; row >= 0; --row) {
        const std::optional<platform::ComboItem> item = dialog.GetComboItem(kTargets, row);
        if (!item) continue;
        const auto track =
            std::ranges::find(store, static_cast<u32>(item->data), &MonitoringStoredTrack::id);
        if (track != store.end()) track->shown = row == selected;
    }
}

void MonitoringDialog::OnTargetChange(Dialog& dialog) {
    changed_ = true;
    EnableShowOnMap(dialog);
}

void MonitoringDialog::OnRefresh(Dialog& dialog) {
    StoreSelection(dialog);
    AppContext& context = document_.context;
    context.DrawMessage(nullptr, Localised(u"Refreshing list...", u"Обновление списка..."));
    context.SetNetworkBusy(true);
    const i32 outcome = document_.monitoring.RequestTargets();
    context.SetNetworkBusy(false);
    dialog.GetWindow().Invalidate();
    if (outcome == kMonitoringDone) changed_ = true;
    TellFailure(outcome);
    // A list that could not be read leaves the one shown as it was.
    if (outcome == kMonitoringDone || outcome == kMonitoringNotConnected ||
        outcome == kMonitoringNoAccess) {
        FillTargetList(dialog);
    }
}

bool MonitoringDialog::UpdateTracksNow(Dialog& dialog) {
    MonitoringClient& client = document_.monitoring;
    // The worker and the dialog never update at the same time.
    client.Stop(true);
    document_.context.DrawMessage(nullptr, Localised(u"Connecting...", u"Подключение..."));
    const i32 outcome = client.UpdateTracks();
    dialog.GetWindow().Invalidate();
    TellFailure(outcome);
    client.Start(true);
    return outcome == kMonitoringDone;
}

void MonitoringDialog::OnShowOnMap(Dialog& dialog) {
    const std::optional<platform::ComboItem> item =
        dialog.GetComboItem(kTargets, dialog.ComboSelection(kTargets));
    if (!item) return;
    dialog.CheckDlgButton(kEnabled, true);
    DoDataExchange(dialog, true);
    StoreSelection(dialog);
    UpdateTracksNow(dialog);
    changed_ = false;
    const StoredTarget target =
        FindStoredTarget(document_.monitoring, static_cast<u32>(item->data));
    if (!target.found) return;
    if (!target.newest) {
        document_.ShowMessage(Localised(u"For the chosen target there are no data.",
                                        u"Для выбранной цели нет данных."),
                              platform::kMessageBoxIconExclamation);
        return;
    }
    document_.context.MoveToGeoPoint(target.newest->latitude * kRadiansPerDegree,
                                     target.newest->longitude * kRadiansPerDegree);
    document_.context.RequestRedraw(1);
    OnOK(dialog);
}

void MonitoringDialog::OnOK(Dialog& dialog) {
    DoDataExchange(dialog, true);
    if (changed_) {
        StoreSelection(dialog);
        if (enabled_) {
            document_.monitoring.Start(true);
        } else {
            document_.monitoring.Stop(false);
        }
        document_.context.RequestRedraw(1);
    }
    dialog.EndDialog(static_cast<i32>(platform::kIdOk));
}

void MonitoringDialog::TellFailure(i32 outcome) {
    std::u16string_view text;
    switch (outcome) {
        case kMonitoringDone:
            return;
        case kMonitoringNotConnected:
            text = Localised(u"Connect to server failed.", u"Ошибка соединения с сервером.");
            break;
        case kMonitoringNoAccess:
            text = Localised(u"You have not included service.", u"Вы не включили сервис.");
            break;
        default:
            text = Localised(u"Error. Try later", u"Ошибка. Попробуйте позже.");
            break;
    }
    document_.ShowMessage(text, platform::kMessageBoxIconExclamation);
}

}  // namespace mv
