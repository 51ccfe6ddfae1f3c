#include "app/shell/help_and_version.h"

#include "app/shell/file_version.h"
#include "edition_value.h"
#include "platform/text/text.h"

namespace mv {
namespace {

// The older edition opens its own sample map when no document is named; the current one the
// map it showed last.
constexpr std::string_view kDocumentLine =
    kEdition == Edition::Classic
        ? "DOCUMENT: the map document to show (the sample map li-classic.qmf beside the program\n"
          "unless given).\n"
        : "DOCUMENT: the map document to show (the map shown last unless given).\n";

constexpr std::string_view kVariables =
    "  MARAVEL_HOME=DIR             the program folder that keeps the user's files (default: the\n"
    "                               program's own folder)\n"
    "  MARAVEL_ROOT=DIR             the device's root, where maps are looked for and the track\n"
    "                               log goes when the program folder takes none (default: the\n"
    "                               program folder)\n"
    "  MARAVEL_SCREEN=WxH           the screen's size in pixels, each side 1 to 4096 (default\n"
    "                               240x320)\n"
    "  MARAVEL_DPI=N                the screen's dots per inch, 1 to 2000 (default 96)\n"
    "  MARAVEL_CODEPAGE=1251|1252   the system's code page (default 1251 when LANG starts with\n"
    "                               \"ru\", else 1252)\n"
    "  MARAVEL_COMn=PATH            the device behind serial port COMn (default /dev/ttyS<n-1>)\n"
    "  MARAVEL_TRACE=1              a line on standard output for each step that can be checked\n"
    "  MARAVEL_VIDEO=headless       run without a window\n"
    "  MARAVEL_SCRIPT=FILE          the input script a headless run plays\n"
    "  MARAVEL_SCREENSHOT=FILE.png  where a headless run writes the screen at its end\n"
    "  MARAVEL_SPEEDUP=K            a headless clock at K times the wall's pace (1 to 100)\n"
    "  MARAVEL_LOCAL_TIME=YYYY-MM-DDTHH:MM:SS\n"
    "                               a headless run's local time at its start\n"
    "  MARAVEL_NMEA=FILE            a recorded NMEA file played to COM1 in step with the\n"
    "                               headless clock\n";

constexpr std::string_view kDeviceVariables =
    "  MARAVEL_OEMINFO=TEXT         the device's maker text\n"
    "  MARAVEL_OSMAJOR=N            the device's system version\n"
    "  MARAVEL_GX=fail              the hardware buttons refused\n"
    "  MARAVEL_CONNMGR=fail:CODE:STATUS\n"
    "                               the connection manager refuses to connect\n"
    "  MARAVEL_DEBUG_OUTPUT=1       the engine's debug output on standard error\n";

// The options the command line takes, each with its meaning and its answer: the help tells them
// from this table and the command line is read by it.
struct ProgramOption {
    std::string_view name;
    std::string_view meaning;
    std::string (*answer)(std::string_view program);
};

constexpr ProgramOption kOptions[] = {
    {"--help", "print this text and exit", ProgramUsage},
    {"--version", "print the file version and exit",
     [](std::string_view) { return ProgramVersionLine(); }},
};

// The options' lines, their meanings in the column of the variables'.
std::string OptionLines() {
    constexpr std::size_t kMeaningColumn = 31;
    std::string lines;
    for (const ProgramOption& option : kOptions) {
        std::string line = "  " + std::string(option.name);
        line.resize(kMeaningColumn, ' ');
        lines += line + std::string(option.meaning) + "\n";
    }
    return lines;
}

}  // namespace

std::string ProgramUsage(std::string_view program) {
    const std::string name(program);
    return "usage: " + name + " [DOCUMENT]\n       " + name +
           " --help | --version\n"
           "Shows a map on the device's screen, in a window or headless.\n\n" +
           std::string(kDocumentLine) + "\nOptions:\n" + OptionLines() + "\nEnvironment:\n" +
           std::string(kVariables) + std::string(kDeviceVariables);
}

std::string ProgramVersionLine() {
    return platform::Utf16ToUtf8(GetFileVersionString(u"FileVersion")) + "\n";
}

std::optional<std::string> AnswerToArgument(std::string_view program, std::string_view argument) {
    for (const ProgramOption& option : kOptions) {
        if (argument == option.name) return option.answer(program);
    }
    return std::nullopt;
}

std::optional<std::string> RefusalOfArgument(std::string_view program, std::string_view argument) {
    if (!argument.starts_with("--") || AnswerToArgument(program, argument)) return std::nullopt;
    const std::string name(program);
    return name + ": unknown option '" + std::string(argument) + "' (" + name + " --help)\n";
}

}  // namespace mv
