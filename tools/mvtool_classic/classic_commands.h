#pragma once

#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// The commands of mvtool-classic, on the older edition's build of the engine. Each reads its
// own arguments, prints its result on standard output and returns the exit status; bad
// arguments throw UsageError.
int RunClassicCellInfo(Arguments& args);
int RunTransform(Arguments& args);
int RunPerspective(Arguments& args);
int RunClip(Arguments& args);
int RunGlyphs(Arguments& args);
int RunFonts(Arguments& args);
int RunClassicRender(Arguments& args);
int RunClassicCells(Arguments& args);
int RunClassicRoute(Arguments& args);
int RunClassicDrive(Arguments& args);
int RunClassicFind(Arguments& args);
// The network commands are mvtool's own, compiled for this edition's clients.
int RunUpdate(Arguments& args);
int RunTraffic(Arguments& args);

}  // namespace mv::tool
