#include "app/dialogs/search_dialog_hooks.h"

#include <string>

#include "app/dialogs/full_search_dialog.h"
#include "app/document/maravel_doc.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/view/maravel_view.h"
#include "platform/text/text.h"
#include "platform/widgets/controls/dialog_template.h"
#include "search/atlas_dialog.h"
#include "search/bookmarks_dialog.h"
#include "search/command_menu_dialog.h"
#include "search/search_host.h"
#include "ui/menus/menu_trace.h"

namespace mv {
namespace {

BookmarksDialogResult RunBookmarksDialog(platform::Display& display, bool fastInput,
                                         BookmarkNode* added) {
    CBMarksDlg dialog(display, added, false, fastInput, MenuHostForBookmarks());
    const i32 result = dialog.DoModal();
    TraceBookmarksResult(dialog, result);
    return {result, dialog.IsChanged()};
}

CommandMenuResult RunCommandMenu(platform::Display& display, AppContext& context) {
    if (std::optional<CommandMenuResult> queued = TakeQueuedCommandMenu()) return *queued;
    const CommandMenuStates states{.gpsOn = context.GetGpsState() != 0,
                                   .perspective = context.screenMode != 0,
                                   .nightPalette = context.GetNightPalette(),
                                   .jamsShown = context.jamsShown};
    CCommandMenuDlg dialog(display, states);
    if (dialog.DoModal() != static_cast<i32>(platform::kIdOk)) return {};
    return {1, platform::Utf16ToUtf8(dialog.GetChosenName())};
}

std::u16string RunAtlasDialog(platform::Display& display, std::vector<AtlasRow>& rows) {
    std::vector<CAtlasDlg::AtlasRecord> records;
    records.reserve(rows.size());
    for (const AtlasRow& row : rows)
        records.push_back({row.path, row.checked});
    CAtlasDlg dialog(display);
    dialog.FillAtlasList(records);
    dialog.DoModal();
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].checked = records[i].inAtlas;
    return dialog.GetAtlasPath();
}

}  // namespace

void TraceBookmarksResult(const CBMarksDlg& dialog, i32 result) {
    Trace("bookmarks result " + std::to_string(result) + " changed " +
          std::to_string(dialog.IsChanged() ? 1 : 0) + " back " +
          std::to_string(dialog.GetBackFlag() ? 1 : 0));
}

BookmarksDialogHost MenuHostForBookmarks() {
    return {.setRouteStart = &SetRouteStartPoint,
            .setRouteFinish = &SetRouteFinishPoint,
            .redrawMap = &RedrawMap,
            .deleteConfirmText = std::u16string(GetDeleteConfirmText())};
}

void InstallSearchDialogs(platform::Display& display, MaravelDoc& doc, MaravelView& view) {
    if (TraceOn()) SetMenuTraceSink([](std::string_view line) { Trace(line); });
    doc.dialogs.fullSearch = [&display, &doc](bool fastInput) {
        return RunFullSearchDialog(display, doc, fastInput);
    };
    doc.dialogs.bookmarks = [&display](platform::HWND, bool fastInput, BookmarkNode* added) {
        return RunBookmarksDialog(display, fastInput, added);
    };
    doc.dialogs.atlas = [&display](std::vector<AtlasRow>& rows) {
        return RunAtlasDialog(display, rows);
    };
    view.commandMenu = [&display, &doc](platform::HWND) {
        return RunCommandMenu(display, doc.context);
    };
}

}  // namespace mv
