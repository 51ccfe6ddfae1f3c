#pragma once

namespace mv {

class MaravelApp;

// The program's own lines of an input script: "states ID..." traces each command's item as its
// popup would show it ("state ID enabled|greyed checked|unchecked"); "search ...", "bookmarks
// ..." and "atlas ..." queue what the next such dialog answers (scripted_dialog_answers.h);
// "host reference|state" trace the menus' host (host_script_lines.h).
void AddProgramScriptLines(MaravelApp& app);

}  // namespace mv
