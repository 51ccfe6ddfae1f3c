// The program's own script lines over arbitrary texts: the search, bookmarks and atlas answers
// read, an atlas answer played over a few rows, and the dialog and file-open lines read and
// played with no dialog open. The first byte chooses the line.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/dialogs/dialog_script_lines.h"
#include "app/dialogs/scripted_dialog_answers.h"
#include "platform/scripts/script_program_lines.h"
#include "platform/widgets/dialogs/file_open_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 10) {
        case 0:
            mv::ReadSearchLine(rest);
            break;
        case 1:
            mv::ReadBookmarksLine(rest);
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: {
            static const bool added = (mv::AddDialogScriptLines(), true);
            static constexpr std::string_view kVerbs[] = {"page", "set",      "dump", "choose",
                                                          "drop", "dblclick", "file"};
            const auto* reader = mv::platform::FindScriptLine(kVerbs[data[0] % 10 - 3]);
            if (!added || reader == nullptr) break;
            if (const auto action = (*reader)(rest)) (*action)();
            mv::platform::TakeScriptLineFailure();
            mv::platform::ClearOpenFileAnswers();
            break;
        }
        default:
            if (const std::optional<mv::ScriptedAtlasAnswer> answer = mv::ReadAtlasLine(rest)) {
                std::vector<mv::AtlasRow> rows{{u"a.qmf", true}, {u"b.qmf", false}};
                mv::PlayAtlasAnswer(*answer, rows);
            }
            break;
    }
    return 0;
}
