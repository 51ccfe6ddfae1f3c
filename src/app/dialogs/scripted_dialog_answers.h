#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/document/document_dialogs.h"

namespace mv {

class AppContext;

// What the script queued for the next bookmarks dialog: bookmark N (0 the newest) made the
// route's start or finish, or the dialog closed; whether the list was changed meanwhile.
struct ScriptedBookmarksAnswer {
    enum class Choice : u8 { kStart, kFinish, kClose };
    Choice choice = Choice::kClose;
    u32 bookmark = 0;
    bool changed = false;
};

// One thing the script does in the next atlas dialog; rows count from 1.
struct ScriptedAtlasStep {
    enum class Kind : u8 { kCheck, kUncheck, kOpen };
    Kind kind = Kind::kCheck;
    u32 row = 0;
};
using ScriptedAtlasAnswer = std::vector<ScriptedAtlasStep>;

// The script's lines, after their verb: "KIND LAT1 LON1 LAT2 LON2 [NAME]" (KIND show, showall,
// start, finish, bookmark or none; degrees), "start|finish N [changed]" or "close [changed]",
// and "[check I|uncheck I|open I]...". None when the text is not of that form.
std::optional<FullSearchResult> ReadSearchLine(std::string_view rest);
std::optional<ScriptedBookmarksAnswer> ReadBookmarksLine(std::string_view rest);
std::optional<ScriptedAtlasAnswer> ReadAtlasLine(std::string_view rest);

// Answers queued for the dialogs to come, taken oldest first; none when nothing is queued.
// User-interface thread only.
void QueueSearchAnswer(FullSearchResult answer);
std::optional<FullSearchResult> TakeSearchAnswer();
void QueueBookmarksAnswer(ScriptedBookmarksAnswer answer);
std::optional<ScriptedBookmarksAnswer> TakeBookmarksAnswer();
void QueueAtlasAnswer(ScriptedAtlasAnswer answer);
std::optional<ScriptedAtlasAnswer> TakeAtlasAnswer();
// Forgets the answers that no dialog took.
void ClearScriptedDialogAnswers();

// The bookmarks dialog as the answer plays it on `context`: the chosen bookmark set as the
// route's start or finish, as the dialog does itself. A bookmark that is not there closes it.
BookmarksDialogResult PlayBookmarksAnswer(const ScriptedBookmarksAnswer& answer,
                                          AppContext& context);
// The atlas dialog as the answer plays it on `rows`: the path it opens, empty for none. Rows
// that are not there are passed over.
std::u16string PlayAtlasAnswer(const ScriptedAtlasAnswer& answer, std::vector<AtlasRow>& rows);

}  // namespace mv
