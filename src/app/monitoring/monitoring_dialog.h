#pragma once

#include "platform/widgets/dialogs/dialog_box.h"

namespace mv {

class MaravelDoc;

// Where the user switches monitoring on and off, chooses how often the tracks are updated and
// how long they are kept, refreshes the targets from the server, picks the one to watch and
// goes to its newest position. The interval and the track length take effect at OK; starting,
// stopping and the watched target only when something was changed. Cancel applies nothing, but
// what Refresh and Show on map did to the store and the worker stays. User-interface thread
// only; both exchanges run on it and block the dialog while they last.
class MonitoringDialog {
public:
    explicit MonitoringDialog(MaravelDoc& document);
    MonitoringDialog(const MonitoringDialog&) = delete;
    MonitoringDialog& operator=(const MonitoringDialog&) = delete;

    // Runs the dialog (303, or 304 under code page 1251) modally; its result.
    i32 DoModal();
    // What the dialog's handler does with each event.
    bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event);

private:
    // The check box to and from `enabled_`; when saving, the interval and the track length of
    // the lists' selections (0 for none) become the client's.
    void DoDataExchange(platform::Dialog& dialog, bool save);
    void OnInitDialog(platform::Dialog& dialog);
    // The stored targets as the list's items, each with its id; a shown one selected.
    void FillTargetList(platform::Dialog& dialog);
    // The list's selection becomes the shown target; stored tracks not listed keep their flags.
    void StoreSelection(platform::Dialog& dialog);
    void OnTargetChange(platform::Dialog& dialog);
    void OnRefresh(platform::Dialog& dialog);
    // Updates the tracks now, the worker stopped meanwhile and started again after; true when
    // the update succeeded.
    bool UpdateTracksNow(platform::Dialog& dialog);
    void OnShowOnMap(platform::Dialog& dialog);
    void OnOK(platform::Dialog& dialog);
    // The message box of a failed exchange's `outcome`.
    void TellFailure(i32 outcome);

    MaravelDoc& document_;
    bool enabled_;
    bool changed_ = false;
};

}  // namespace mv
