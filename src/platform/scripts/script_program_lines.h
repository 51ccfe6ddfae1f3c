#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mv::platform {

// Lines that a program adds to its input scripts beside the device's own, each by its verb. The
// reader takes the rest of the line after the verb, without the blanks around it, and gives what
// playing the line does; none when the line cannot be read. User-interface thread only.
using ScriptLineAction = std::function<void()>;
using ScriptLineReader = std::function<std::optional<ScriptLineAction>(std::string_view rest)>;

// `verb` read by `reader` from now on; a verb of the device's own keeps its meaning.
void AddScriptLine(std::string verb, ScriptLineReader reader);
// The reader of `verb`; null when the program added no such line.
const ScriptLineReader* FindScriptLine(std::string_view verb);
// Forgets every line the program added.
void ClearScriptLines();

// Said by a line's action that cannot be played ("no item ..."): the script stops there with
// the error, after the line's number, as with the device's own lines.
void FailScriptLine(std::string error);
// The error an action said since the last call, taken; none when it played.
std::optional<std::string> TakeScriptLineFailure();

}  // namespace mv::platform
