#include "platform/widgets/dialogs/file_open_dialog.h"

#include <algorithm>
#include <deque>

#include "platform/files/folder_walk.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv::platform {
namespace {

constexpr u32 kFileList = 1100;
constexpr char16_t kFilterSeparator = u'|';
constexpr char16_t kPatternSeparator = u';';

std::deque<std::optional<std::filesystem::path>>& QueuedAnswers() {
    static std::deque<std::optional<std::filesystem::path>> answers;
    return answers;
}

std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

DialogTemplate FileOpenTemplate(std::u16string caption) {
    using Kind = DialogControl::Kind;
    return DialogTemplate{
        .id = 0,
        .caption = std::move(caption),
        .size = {220, 200},
        .controls =
            {DialogControl{Kind::kList,
                           kFileList,
                           {4, 4, 216, 166},
                           u"",
                           DialogIcon::kApplication,
                           kStyleSorted},
             DialogControl{
                 Kind::kButton, kIdOk, {4, 172, 108, 194}, u"OK", DialogIcon::kApplication, 0},
             DialogControl{Kind::kButton,
                           kIdCancel,
                           {112, 172, 216, 194},
                           u"Cancel",
                           DialogIcon::kApplication,
                           0}},
        .enterCommand = kIdOk,
        .escapeCommand = kIdCancel,
        .observed = false,
    };
}

// Lists `files` by name; OK, or a double tap on a row, opens the selected one.
DialogHandler FileListHandler(const std::vector<std::filesystem::path>& files,
                              std::optional<std::filesystem::path>& chosen) {
    return [&files, &chosen](Dialog& dialog, const DialogEvent& event) {
        if (event.kind == DialogEvent::Kind::kInit) {
            for (std::size_t i = 0; i < files.size(); ++i)
                dialog.AddComboItem(kFileList, files[i].filename().u16string(),
                                    static_cast<i64>(i));
        }
        if (event.kind != DialogEvent::Kind::kCommand) return false;
        const bool opened = event.command == kIdOk ||
                            (event.command == kFileList && event.notification == kLbnDblClk);
        const i32 row = dialog.ComboSelection(kFileList);
        if (!opened || row < 0) return false;
        chosen = files[static_cast<std::size_t>(dialog.GetComboItem(kFileList, row)->data)];
        dialog.EndDialog(static_cast<i32>(kIdOk));
        return true;
    };
}

}  // namespace

std::vector<std::u16string> FilterPatterns(const OpenFileRequest& request) {
    const std::vector<std::u16string> parts = Split(request.filter, kFilterSeparator);
    const std::size_t patterns = 2 * static_cast<std::size_t>(request.filterIndex) - 1;
    if (request.filterIndex == 0 || patterns >= parts.size() || parts[patterns].empty())
        return {u"*"};
    return Split(parts[patterns], kPatternSeparator);
}

std::optional<std::filesystem::path> GetOpenFileName(HWND owner, const OpenFileRequest& request) {
    if (!QueuedAnswers().empty()) {
        std::optional<std::filesystem::path> answer = std::move(QueuedAnswers().front());
        QueuedAnswers().pop_front();
        return answer;
    }
    std::vector<std::filesystem::path> files;
    for (const std::u16string& pattern : FilterPatterns(request)) {
        for (std::filesystem::path& file : FindFilesIgnoringCase(request.folder, pattern)) {
            if (std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(std::move(file));
        }
    }
    std::optional<std::filesystem::path> chosen;
    DialogBox(FileOpenTemplate(request.caption), owner, FileListHandler(files, chosen));
    return chosen;
}

void QueueOpenFileAnswer(std::optional<std::filesystem::path> path) {
    QueuedAnswers().push_back(std::move(path));
}

void ClearOpenFileAnswers() {
    QueuedAnswers().clear();
}

}  // namespace mv::platform
