// mvtool jams: a jams file read as the program reads it for a map of the given title and version
// at a given local time.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/document/files/jams_file.h"
#include "commands.h"
#include "platform/files/whole_file.h"
#include "platform/time/calendar.h"

namespace mv::tool {

int RunJams(Arguments& args) {
    std::string path;
    std::string title;
    std::optional<u32> version;
    std::optional<platform::SystemTime> now;
    const OptionTable options{
        Valued("--title", "T", "the title of the jams", title),
        Valued("--version", "V", "the version of the jams",
               [&version](std::string_view value) {
                   version = ParseNumber<u32>(value, "--version", 0, 0xFFFFFFFF);
               }),
        Valued("--now", "YYYY-MM-DDTHH:MM:SS", "the local time the jams are read at",
               [&now](std::string_view value) {
                   now = platform::ParseLocalTime(value);
                   if (!now) throw UsageError{"--now takes YYYY-MM-DDTHH:MM:SS"};
               }),
    };
    ReadOptions(args, options, [&path](std::string_view word) {
        if (!path.empty()) ThrowUnexpected(word);
        path = word;
    });
    if (path.empty() || !version || !now) throw UsageError{"jams needs FILE, --version and --now"};

    const std::optional<std::vector<u8>> bytes = platform::ReadWholeFile(path);
    const JamsFileContents contents = bytes ? ReadJamsFile(*bytes, JamsMapIdentity{title, *version},
                                                           platform::CalendarSeconds(*now))
                                            : JamsFileNotRead(JamsOutcome::kNoFile);
    const std::optional<i64> timer = contents.earliestExpiry
                                         ? std::optional(JamsTimerSeconds(*contents.earliestExpiry))
                                         : std::nullopt;
    std::printf("%s\n",
                JamsTraceLine(contents.outcome == JamsOutcome::kOk ? 1 : 0, contents.outcome,
                              contents.objects.size(), contents.count, timer)
                    .c_str());
    for (std::size_t i = 0; i < contents.objects.size(); ++i) {
        const std::optional<i64>& left = contents.secondsLeft[i];
        std::printf("record %u %d %d %s\n", contents.objects[i], contents.forward[i],
                    contents.reverse[i], left ? std::to_string(*left).c_str() : "never");
    }
    return 0;
}

}  // namespace mv::tool
