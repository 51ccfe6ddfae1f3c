#pragma once

namespace mv {

// The script line "await TEXT": the script goes on once the program has traced a line that
// starts with TEXT, for work on the program's own threads that no clock paces (a check with a
// server); none within a minute of the wall's time stops the script with its error.
void AddAwaitScriptLine();

}  // namespace mv
