#include "app/dialogs/classic/find_dialog.h"

#include <cstdio>

#include "app/resources/classic/find_templates.h"
#include "app/resources/string_table.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "classic/find/find_type.h"
#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "core/window/wait_cursor.h"
#include "platform/input/input_panel.h"
#include "platform/settings/settings_store.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv::classic {
namespace {

using platform::Dialog;
using platform::DialogEvent;
namespace ids = find_dialog;

constexpr i32 kNone = -1;

std::string TraceDegrees(f64 radians) {
    if (radians == kNoHeading) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.7f", radians * kDegreesPerRadian);
    return text;
}

void TraceMark(const MarkNode& mark) {
    Trace("mark " + TraceQuoted(GetMarkName(mark)) + " " + TraceDegrees(mark.latitude) + " " +
          TraceDegrees(mark.longitude));
}

i32 ActionNumber(FindAction action) {
    return static_cast<i32>(action);
}

}  // namespace

FindDlg::FindDlg(u32 templateId, jContext& context, FindCentre centre)
    : templateId_(templateId), context_(context), centre_(std::move(centre)) {}

i32 FindDlg::DoModal() {
    const i32 result = platform::DialogBox(
        FindTemplate(templateId_), nullptr,
        [this](Dialog& running, const DialogEvent& event) { return Handle(running, event); });
    Trace("find " + std::to_string(ActionNumber(chosenAction_)) + " " +
          TraceDegrees(first_.latitude) + " " + TraceDegrees(first_.longitude) + " " +
          TraceDegrees(second_.latitude) + " " + TraceDegrees(second_.longitude));
    return result;
}

FindAction FindDlg::GetChosenObject(GeoPoint& first, GeoPoint& second) const {
    first = first_;
    second = second_;
    return chosenAction_;
}

bool FindDlg::Handle(Dialog& dialog, const DialogEvent& event) {
    switch (event.kind) {
        case DialogEvent::Kind::kInit:
            OnInitDialog(dialog);
            return true;
        case DialogEvent::Kind::kCommand:
            OnCommand(dialog, event.command, event.notification);
            return true;
        default:
            return false;
    }
}

void FindDlg::OnCommand(Dialog& dialog, u32 id, u32 notification) {
    switch (id) {
        case platform::kIdOk:
            OnOK(dialog);
            return;
        case platform::kIdCancel:
            // What an OK that kept the dialog open chose is not carried out once it is cancelled.
            chosenAction_ = FindAction::Cancel;
            dialog.EndDialog(static_cast<i32>(platform::kIdCancel));
            return;
        case ids::kType:
            if (notification == platform::kCbnSelEndOk) OnTypeSelect(dialog);
            return;
        case ids::kHouse:
            if (notification == platform::kCbnDropDown) OnHouseDropDown(dialog);
            if (notification == platform::kCbnSelEndOk) OnHouseSelect(dialog);
            return;
        case ids::kAction:
            if (notification == platform::kCbnSelEndOk) OnActionSelect(dialog);
            return;
        case ids::kQuery:
            OnQueryChange(dialog);
            return;
        case ids::kResults:
            if (notification == platform::kLbnSelChange) OnResultSelChange(dialog);
            if (notification == platform::kLbnDblClk) {
                RestoreAction(dialog);
                OnOK(dialog);
            }
            return;
        default:
            return;
    }
}

void FindDlg::OnInitDialog(Dialog& dialog) {
    const platform::SettingsStore* store = ProgramSettings();
    const std::u16string kept =
        store != nullptr ? store->GetString(kSettingsSection, kFindTypeSetting, u"") : u"";
    chosenAction_ = FindAction::Cancel;
    lastAction_ = ActionNumber(FindAction::Highlight);
    search_.emplace(context_, static_cast<u32>(UiCodePage()));
    search_->SetLastFindType(kept);
    if (TraceOn()) {
        search_->SetMarkObserver({.point = TraceMark, .object = [](u32 feature) {
                                      Trace("objectmark " + std::to_string(feature));
                                  }});
    }
    // The Russian template starts with the Russian items, and code page 1251 gives them anyway.
    const bool russian = templateId_ == kRussianFindTemplateId || UiCodePage() == kRussianCodePage;
    for (i32 action = 0; action < kFindActionCount; ++action)
        dialog.AddComboItem(ids::kAction, FindActionItem(action, russian), 0);
    dialog.SetComboSelection(ids::kAction, 0);
    for (const FindKind& kind : search_->Kinds())
        dialog.AddComboItem(ids::kType, kind.text, kind.list);

    const FindTypeRestore restore = ParseFindType(kept);
    const i32 found = restore.kind ? dialog.FindItemExact(ids::kType, kNone, *restore.kind) : kNone;
    LoadIndex(dialog, found == kNone ? 0 : found);
    if (found != kNone && !restore.query.empty()) {
        dialog.SetDlgItemText(ids::kQuery, restore.query);
        OnQueryChange(dialog);
    }
    ResetHouseList(dialog);
}

bool FindDlg::IsNotStreetType(Dialog& dialog) const {
    const std::optional<std::size_t> kind = KindOf(dialog, dialog.ComboSelection(ids::kType));
    return kind && !search_->IsStreet(*kind);
}

void FindDlg::ResetHouseList(Dialog& dialog) {
    dialog.ClearComboItems(ids::kHouse);
    dialog.AddComboItem(ids::kHouse, u"", 0);
    dialog.SetComboSelection(ids::kHouse, 0);
    dialog.SetDlgItemText(ids::kHouseGroup, IsNotStreetType(dialog)
                                                ? Localised(u"Within", u"В пределах")
                                                : Localised(u"No.", u"№"));
}

std::optional<std::size_t> FindDlg::KindOf(Dialog& dialog, i32 type) const {
    const std::optional<platform::ComboItem> item = dialog.GetComboItem(ids::kType, type);
    if (!item) return std::nullopt;
    const std::vector<FindKind>& kinds = search_->Kinds();
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        if (kinds[kind].text == item->text) return kind;
    }
    return std::nullopt;
}

void FindDlg::LoadIndex(Dialog& dialog, i32 type) {
    dialog.ClearComboItems(ids::kResults);
    results_.clear();
    const std::optional<std::size_t> kind = KindOf(dialog, type);
    if (!kind) return;
    const WaitCursorScope wait;
    std::optional<FindRadius> radius;
    const std::optional<platform::ComboItem> house =
        dialog.GetComboItem(ids::kHouse, dialog.ComboSelection(ids::kHouse));
    if (!search_->IsStreet(*kind) && house && house->data != 0)
        radius = FindRadius{centre_ ? centre_() : GeoPoint{}, static_cast<u32>(house->data)};
    dialog.SetComboSelection(ids::kType, type);
    results_ = search_->LoadIndex(*kind, radius);
    for (std::size_t row = 0; row < results_.size(); ++row) {
        const FindResult& result = results_[row];
        dialog.AddComboItem(ids::kResults, result.text,
                            result.bookmark != nullptr ? static_cast<i64>(row) : result.number);
    }
}

const FindResult* FindDlg::SelectedResult(Dialog& dialog) const {
    const std::optional<platform::ComboItem> item =
        dialog.GetComboItem(ids::kResults, dialog.ComboSelection(ids::kResults));
    if (!item) return nullptr;
    for (std::size_t row = 0; row < results_.size(); ++row) {
        const FindResult& result = results_[row];
        const i64 data = result.bookmark != nullptr ? static_cast<i64>(row) : result.number;
        if (data == item->data && result.text == item->text) return &result;
    }
    return nullptr;
}

u32 FindDlg::ChosenHouse(Dialog& dialog) {
    if (IsNotStreetType(dialog)) return 0;
    const std::optional<platform::ComboItem> house =
        dialog.GetComboItem(ids::kHouse, dialog.ComboSelection(ids::kHouse));
    return house && house->data > 0 ? static_cast<u32>(house->data) : 0;
}

void FindDlg::TakeAnswer(const FindAnswer& answer) {
    if (answer.first.latitude != kNoHeading || answer.first.longitude != kNoHeading)
        first_ = answer.first;
    if (answer.second.latitude != kNoHeading || answer.second.longitude != kNoHeading)
        second_ = answer.second;
}

void FindDlg::Close(Dialog& dialog) {
    platform::SipShowIM(platform::kSipfOff);
    if (platform::SettingsStore* store = ProgramSettings()) {
        store->SetString(kSettingsSection, kFindTypeSetting, search_->LastFindType());
        store->Flush();
    }
    dialog.EndDialog(static_cast<i32>(platform::kIdOk));
}

void FindDlg::OnOK(Dialog& dialog) {
    const i32 action = dialog.ComboSelection(ids::kAction);
    chosenAction_ = static_cast<FindAction>(action < 0 ? 0 : action);
    if (chosenAction_ == FindAction::Cancel) {
        platform::SipShowIM(platform::kSipfOff);
        dialog.EndDialog(static_cast<i32>(platform::kIdCancel));
        return;
    }
    const FindResult* selected = SelectedResult(dialog);
    const std::optional<std::size_t> kind = KindOf(dialog, dialog.ComboSelection(ids::kType));
    if (!kind) return;
    if (chosenAction_ == FindAction::HighlightAll) {
        if (results_.empty()) return;
        if (results_.size() == 1 || search_->IsStreet(*kind)) {
            if (results_.size() == 1) dialog.SetComboSelection(ids::kResults, 0);
            dialog.SetComboSelection(ids::kAction, ActionNumber(FindAction::Highlight));
            OnOK(dialog);
            return;
        }
        const FindAnswer answer =
            search_->ChooseAll(*kind, results_, selected, ChosenHouse(dialog));
        if (!answer.closes) return;
        TakeAnswer(answer);
        Close(dialog);
        return;
    }
    if (selected == nullptr) {
        chosenAction_ = FindAction::Cancel;
        Close(dialog);
        return;
    }
    const FindAnswer answer = search_->Choose(*kind, *selected, ChosenHouse(dialog), chosenAction_);
    TakeAnswer(answer);
    if (answer.ambiguous) {
        const i32 reply = platform::MessageBoxW(
            LoadResourceString(LocalisedId(kIdsAmbiguousResults)).value_or(u""), u"Maravel",
            platform::kMessageBoxYesNoCancel | platform::kMessageBoxIconQuestion);
        if (reply == platform::kMessageBoxAnswerYes) {
            dialog.SetComboSelection(ids::kAction, ActionNumber(FindAction::Highlight));
            OnOK(dialog);
        } else if (reply == platform::kMessageBoxAnswerNo) {
            chosenAction_ = FindAction::Cancel;
            Close(dialog);
        }
        return;
    }
    if (answer.closes) Close(dialog);
}

void FindDlg::OnTypeSelect(Dialog& dialog) {
    ResetHouseList(dialog);
    LoadIndex(dialog, dialog.ComboSelection(ids::kType));
    dialog.SetDlgItemText(ids::kQuery, u"");
}

void FindDlg::OnHouseDropDown(Dialog& dialog) {
    ResetHouseList(dialog);
    if (IsNotStreetType(dialog)) {
        for (const FindHouse& radius : FindSearch::Radii(static_cast<u32>(UiCodePage())))
            dialog.AddComboItem(ids::kHouse, radius.number, radius.position);
        return;
    }
    const FindResult* street = SelectedResult(dialog);
    if (street == nullptr || dialog.ComboSelection(ids::kType) < 1) return;
    for (const FindHouse& house : search_->Houses(street->number))
        dialog.AddComboItem(ids::kHouse, house.number, house.position);
}

void FindDlg::OnHouseSelect(Dialog& dialog) {
    if (!IsNotStreetType(dialog)) return;
    LoadIndex(dialog, dialog.ComboSelection(ids::kType));
    dialog.SetDlgItemText(ids::kQuery, u"");
}

void FindDlg::OnQueryChange(Dialog& dialog) {
    const std::u16string query = dialog.GetDlgItemText(ids::kQuery);
    const i32 current = dialog.ComboSelection(ids::kResults);
    const std::optional<platform::ComboItem> shown = dialog.GetComboItem(ids::kResults, current);
    if (shown && shown->text == query) return;
    // The list follows the typed text from its second item on, the first one tried last.
    const i32 found = dialog.FindItemStartingWith(ids::kResults, 0, query);
    dialog.SetComboSelection(ids::kResults, found);
    if (found != current) {
        if (found != kNone) dialog.SetTopIndex(ids::kResults, found);
        if (!IsNotStreetType(dialog)) ResetHouseList(dialog);
    }
    if (found != kNone) {
        RestoreAction(dialog);
    } else {
        dialog.SetComboSelection(ids::kAction, ActionNumber(FindAction::Cancel));
    }
}

void FindDlg::OnResultSelChange(Dialog& dialog) {
    RestoreAction(dialog);
    if (!IsNotStreetType(dialog)) ResetHouseList(dialog);
    // The query then equals the selection, which it leaves alone.
    if (const FindResult* selected = SelectedResult(dialog))
        dialog.SetDlgItemText(ids::kQuery, selected->text);
}

void FindDlg::OnActionSelect(Dialog& dialog) {
    const i32 action = dialog.ComboSelection(ids::kAction);
    if (action < 0) return;
    lastAction_ = action;
    if (action == ActionNumber(FindAction::Cancel)) return;
    // Choosing an action carries it out; all but Highlight All need a result chosen.
    if (action != ActionNumber(FindAction::HighlightAll) &&
        dialog.ComboSelection(ids::kResults) < 0) {
        return;
    }
    OnOK(dialog);
}

void FindDlg::RestoreAction(Dialog& dialog) {
    if (dialog.ComboSelection(ids::kAction) <= 0)
        dialog.SetComboSelection(ids::kAction, lastAction_);
}

}  // namespace mv::classic
