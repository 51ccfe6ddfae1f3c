// Every drop-down list of both programs worked as a driver works it, on the 240x320 screen by
// taps and keys alone: the list tapped open and an item beyond its first chosen by a tap on it or
// by Down and Action, and what that choice did read from the trace, a dump or the settings
// written at the close.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/settings/login_scrambling.h"
#include "platform/text/text.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"

namespace mv {
namespace {

enum class Program { kCurrent, kClassic };

// One list: the program, what its settings file holds first, the script that opens the list's
// dialog and works the list, and what the run's trace or the settings file written at its close
// must show.
struct DroppedPick {
    const char* name;
    Program program;
    std::string settings;
    std::string script;
    std::vector<std::string> shown;
};

// The settings sheet fills the screen: its tabs' middles lie on y 31 at x 24, 71, 119, 166 and
// 214, OK's at (86, 305); a page's control at (x, y) of its template lies at (x + 1, y + 41). A
// dropped list's rows are 16 pixels high inside a 1-pixel frame.
const std::string kSettings = "menu Menu/Settings...\n";
const std::string kOk = "tap 86 305\n";
// The older program's Find: its client area's top left corner lies at (2, 32).
const std::string kFind = "menu Menu/Find...\n";

std::string EncodedLogin() {
    return platform::Utf16ToUtf8(EncodeLogin(u"user", u"secret", kLoginKey));
}

// `line` `times` times over.
std::string Repeated(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i)
        lines += line;
    return lines;
}

// A line of the settings file as the close writes it.
std::string Stored(const std::string& setting) {
    return "\n" + setting + "\n";
}

const DroppedPick kPicks[] = {
    {"ViewLanguage",
     Program::kCurrent,
     "",
     kSettings +
         "# Language, left by a tap beside it, then again: below it, Russian\n"
         "tap 162 54\ntap 20 250\ntap 162 54\ntap 162 88\n" +
         kOk,
     {Stored("Language=dword:1251")}},
    {"ViewLayers",
     Program::kCurrent,
     "",
     kSettings + "# the layers; below them: buildings, then lines\ntap 120 106\ntap 120 156\n"
                 "tap 120 106\nkey Down\nkey Down\nkey Down\nkey Action\ndump\n",
     {"item 1081 2 -2 \"buildings   [off]\"\n", "item 1081 3 -3 \"lines   [off]\"\n"}},
    {"ViewShowScale",
     Program::kCurrent,
     "",
     kSettings + "# Show Scale, at Linear; below it: None\ntap 182 134\ntap 182 152\n" + kOk,
     {Stored("ShowScale=dword:0")}},
    {"ViewAutoZoomScrolled",
     Program::kCurrent,
     "",
     kSettings +
         "# Auto-Zoom; above it, nine rows of ten: x 3.0 scrolled to\ntap 182 170\n"
         "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Action\n" +
         kOk,
     {Stored("AutoZoomScale=dword:10")}},
    {"ViewJams",
     Program::kCurrent,
     "ShowJams=dword:0\n",
     kSettings + "# Show Jams; below it: Speed values\ntap 182 194\ntap 182 244\n" + kOk,
     {Stored("ShowJams=dword:2")}},
    {"ViewInclination",
     Program::kCurrent,
     "",
     kSettings + "# Inclination; below it: Maximum\ntap 182 216\ntap 182 298\n" + kOk,
     {Stored("CameraElevation=dword:780")}},
    {"ControlOperationByTap",
     Program::kCurrent,
     "UseButtons=dword:0\n",
     kSettings + "tap 71 31\n# Use buttons, then the operation list; below it: Find\n"
                 "tap 60 53\ntap 162 76\ntap 162 190\n",
     {"dialog 226 text 229 \"Operation <Find>\"\n"}},
    {"ControlOperationByKeys",
     Program::kCurrent,
     "UseButtons=dword:0\n",
     kSettings +
         "tap 71 31\ntap 60 53\n# the operation list; its last item by Down and Action\n"
         "tap 162 76\n" +
         Repeated("key Down\n", 21) + "key Action\n",
     {"dialog 226 text 229 \"Operation <Cursor>\"\n"}},
    {"RouterDistance",
     Program::kCurrent,
     "",
     kSettings + "tap 119 31\n# the distance; below it: 500 m\ntap 195 66\ntap 195 180\n" + kOk,
     {Stored("RerouteDist=dword:6")}},
    {"RouterPanelStyle",
     Program::kCurrent,
     "NavPanStyle=dword:2\n",
     kSettings +
         "tap 119 31\n# the panel style, at Style 2; below it: Style 2 kept\n"
         "tap 177 192\ntap 177 226\n" +
         kOk,
     {Stored("NavPanStyle=dword:2")}},
    {"RouterWarningTime",
     Program::kCurrent,
     "",
     kSettings + "tap 119 31\n# the warning time; above it: in 5 sec.\ntap 177 234\ntap 177 216\n" +
         kOk,
     {Stored("WarnTime=dword:5")}},
    {"GpsPortScrolled",
     Program::kCurrent,
     "",
     kSettings +
         "tap 166 31\n# the port; 15 of 20 rows below it: the bar pages on, COM8:\n"
         "tap 63 68\ntap 113 300\ntap 63 134\n" +
         kOk,
     {Stored("COMport=dword:8")}},
    {"GpsSpeed",
     Program::kCurrent,
     "",
     kSettings + "tap 166 31\n# the speed; below it: 57600\ntap 177 68\ntap 177 182\n" + kOk,
     {Stored("COMbaud=dword:7")}},
    {"TrafficSendPeriod",
     Program::kCurrent,
     "",
     kSettings + "tap 214 31\n# sending; below it: 3 min.\ntap 192 104\ntap 192 170\n" + kOk,
     {Stored("SendTrafficPeriod=dword:3")}},
    {"TrafficUpdatePeriod",
     Program::kCurrent,
     "SendTrafficPeriod=dword:1\n",
     kSettings + "tap 214 31\n# updates; below it: 30 min.\ntap 192 128\ntap 192 210\n" + kOk,
     {Stored("UpdPeriod=dword:30")}},
    {"MonitoringInterval",
     Program::kCurrent,
     "UpdLogin=string:" + EncodedLogin() + "\n",
     "menu Menu/Traffic/Monitoring...\n# the interval; above it: 5 minutes\ntap 197 249\n"
     "tap 197 183\ndump\n",
     {"control 1106 combo enabled sel 2 \"5 minutes\"\n"}},
    {"MonitoringTrackLength",
     Program::kCurrent,
     "UpdLogin=string:" + EncodedLogin() + "\n",
     "menu Menu/Traffic/Monitoring...\n# the track length; above it: 8 hours\ntap 197 274\n"
     "tap 197 159\ndump\n",
     {"control 1107 combo enabled sel 9 \"8 hours\"\n"}},
    {"ClassicGpsPort",
     Program::kClassic,
     "",
     kSettings + "# the port; below it: COM3:\ntap 63 68\ntap 63 134\n" + kOk,
     {Stored("COMport=dword:3")}},
    {"ClassicGpsSpeed",
     Program::kClassic,
     "COMbaud=dword:3\n",
     kSettings + "# the speed, at 4800; 38400 by Down and Action\ntap 177 68\n" +
         Repeated("key Down\n", 3) + "key Action\n" + kOk,
     {Stored("COMbaud=dword:6")}},
    {"ClassicTrafficSendPeriod",
     Program::kClassic,
     "",
     kSettings + "tap 71 31\n# sending; below it: 2 min.\ntap 192 104\ntap 192 154\n" + kOk,
     {Stored("SendTrafficPeriod=dword:2")}},
    {"ClassicTrafficUpdatePeriod",
     Program::kClassic,
     "SendTrafficPeriod=dword:1\n",
     kSettings + "tap 71 31\n# updates; below it: 10 min.\ntap 192 128\ntap 192 178\n" + kOk,
     {Stored("UpdPeriod=dword:10")}},
    {"ClassicControlLanguage",
     Program::kClassic,
     "Language=dword:1252\n",
     kSettings +
         "tap 119 31\n# Language, at English; below it: Russian\ntap 120 66\ntap 120 100\n" + kOk,
     {Stored("Language=dword:1251")}},
    {"ClassicControlOperation",
     Program::kClassic,
     "UseButtons=dword:0\n",
     kSettings + "tap 119 31\n# Use buttons, then the operation list; below it: Remove Route\n"
                 "tap 60 111\ntap 165 134\ntap 165 296\n",
     {"dialog 226 text 229 \"Operation <Remove Route>\"\n"}},
    {"ClassicViewLayers",
     Program::kClassic,
     "",
     kSettings + "tap 166 31\n# the layers; below them: places\ntap 120 66\ntap 120 148\ndump\n",
     {"item 1081 4 -4 \"places   [off]\"\n"}},
    {"ClassicViewOrientSpeed",
     Program::kClassic,
     "Orienter=dword:1\n",
     kSettings + "tap 166 31\n# the speed; below it: >40 km/h\ntap 179 118\ntap 179 216\n" + kOk,
     {Stored("OrientSpeed=dword:5")}},
    {"ClassicViewOrientTurn",
     Program::kClassic,
     "Orienter=dword:1\n",
     kSettings + "tap 166 31\n# the turn; below it: >45°\ntap 179 142\ntap 179 224\n" + kOk,
     {Stored("OrientTurn=dword:4")}},
    {"ClassicViewShowScale",
     Program::kClassic,
     "",
     kSettings + "tap 166 31\n# Show Scale, at Linear; below it: None\ntap 120 182\ntap 120 200\n" +
         kOk,
     {Stored("ShowScale=dword:0")}},
    {"ClassicRouterDistance",
     Program::kClassic,
     "",
     kSettings + "tap 214 31\n# the distance; below it: 200 m\ntap 195 66\ntap 195 132\n" + kOk,
     {Stored("RerouteDist=dword:3")}},
    {"ClassicRouterPanelStyle",
     Program::kClassic,
     "NavPanStyle=dword:2\n",
     kSettings +
         "tap 214 31\n# the panel style, at Style 2; below it: Style 2 kept\n"
         "tap 177 192\ntap 177 226\n" +
         kOk,
     {Stored("NavPanStyle=dword:2")}},
    {"ClassicRouterWarningTime",
     Program::kClassic,
     "",
     kSettings +
         "tap 214 31\n# the warning time, at 3 sec.; above it: in 2 sec.\ntap 177 234\n"
         "tap 177 168\n" +
         kOk,
     {Stored("WarnTime=dword:2")}},
    {"ClassicFindKind",
     Program::kClassic,
     "",
     kFind + "# the kinds; below them: Places\ntap 120 58\ntap 120 237\ndump\n",
     {"control 1003 combo enabled sel 10 \"Places\"\n"}},
    {"ClassicFindSetAsStart",
     Program::kClassic,
     "FindType=string:Places|Vaduz\n",
     kFind + "# the actions; below them: Set as Start\ntap 164 146\ntap 164 213\n",
     {"\nfind 3 "}},
    {"ClassicFindSetAsFinish",
     Program::kClassic,
     "FindType=string:Places|Schaan\n",
     kFind + "# the actions, at Highlight; Set as Finish by Down and Action\ntap 164 146\n" +
         Repeated("key Down\n", 3) + "key Action\n",
     {"\nfind 4 "}},
    {"ClassicFindHouse",
     Program::kClassic,
     "FindType=string:street|Städtle\n",
     kFind + "# the house numbers: the second; then Highlight among the actions\ntap 46 146\n"
             "tap 46 197\ntap 164 146\ntap 164 181\n",
     {"mark \"Städtle, 43\" "}},
};

// The row's name, not its bytes, in the test's name and messages.
void PrintTo(const DroppedPick& pick, std::ostream* out) {
    *out << pick.name;
}

class ProgramDropDownLists : public ::testing::TestWithParam<DroppedPick> {};

TEST_P(ProgramDropDownLists, AnItemBeyondTheFirstIsChosenByTapsAndKeys) {
    const DroppedPick& pick = GetParam();
    const test::ProgramHomeLinks home;
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n" + pick.settings);
    test::WriteFile(home.path() / "script", "wait 100\n" + pick.script);
    std::string program = MARAVEL_PROGRAM;
    std::filesystem::path map = home.SampleMap();
    if (pick.program == Program::kClassic) {
        test::LinkClassicProgramFiles(home.path());
        program = MARAVEL_CLASSIC_PROGRAM;
        map = home.path() / "li-classic.qmf";
    }
    const test::ToolRun run = test::RunCommand(
        home.Variable() + " MARAVEL_VIDEO=headless LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" +
        (home.path() / "script").string() + "' '" + program + "' '" + map.string() +
        "' < /dev/null 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string shown = run.out + test::ReadFile(home.path() / "maravel.settings");
    for (const std::string& part : pick.shown)
        EXPECT_TRUE(test::Has(shown, part)) << part << "\n" << shown;
}

INSTANTIATE_TEST_SUITE_P(EveryList, ProgramDropDownLists, ::testing::ValuesIn(kPicks),
                         [](const ::testing::TestParamInfo<DroppedPick>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace mv
