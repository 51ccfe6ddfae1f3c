#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/window.h"

namespace mv::platform {

// What the file-open dialog offers: its caption, the folder it lists and its filter, pairs of a
// description and its patterns joined by '|' ("Maps (*.qmf)|*.qmf;*.QMF|All files|*.*"), of
// which pair `filterIndex` (from 1) is in use.
struct OpenFileRequest {
    std::u16string caption{};
    std::filesystem::path folder{};
    std::u16string filter{};
    u32 filterIndex = 1;
};

// The patterns of the pair in use; "*" for a filter without that pair.
std::vector<std::u16string> FilterPatterns(const OpenFileRequest& request);

// The file the user chooses, or none when the dialog is cancelled: the answer the script queued
// for it when there is one, else a dialog over `owner`'s display listing the files of the
// folder that match the filter, whose OK opens the selected one. Without a user, and with no
// answer queued, the dialog is cancelled. User-interface thread only.
std::optional<std::filesystem::path> GetOpenFileName(HWND owner, const OpenFileRequest& request);

// The next file-open dialog answers `path` at once, or is cancelled when none.
void QueueOpenFileAnswer(std::optional<std::filesystem::path> path);
// Forgets the answers that no dialog took.
void ClearOpenFileAnswers();

}  // namespace mv::platform
