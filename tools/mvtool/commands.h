#pragma once

#include "tool_options/arguments.h"
#include "tool_options/option_table.h"

namespace mv::tool {

// Each command reads its own arguments, prints its result on standard output and returns the
// exit status; bad arguments throw UsageError.
int RunGeo(Arguments& args);
int RunView(Arguments& args);
int RunCellInfo(Arguments& args);
int RunDocInfo(Arguments& args);
int RunBookmarks(Arguments& args);
int RunLines(Arguments& args);
int RunRender(Arguments& args);
int RunFontInfo(Arguments& args);
int RunText(Arguments& args);
int RunNmea(Arguments& args);
int RunXml(Arguments& args);
int RunGraph(Arguments& args);
int RunNearest(Arguments& args);
int RunRoute(Arguments& args);
int RunPrompts(Arguments& args);
int RunMatch(Arguments& args);
int RunSearch(Arguments& args);
int RunRoad(Arguments& args);
int RunRoadEdits(Arguments& args);
int RunUpdInfo(Arguments& args);
int RunNmeaGen(Arguments& args);
int RunDrive(Arguments& args);
int RunLang(Arguments& args);
int RunMenu(Arguments& args);
int RunJams(Arguments& args);
int RunUpdate(Arguments& args);
int RunTraffic(Arguments& args);
int RunMonitor(Arguments& args);

}  // namespace mv::tool
