// mvtool jams: a jams file read as the program reads it for a map of the given title and version
// at a given local time.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/document/files/jams_file.h"
#include "commands.h"
#include "platform/calendar.h"
#include "platform/whole_file.h"

namespace mv::tool {

int RunJams(Arguments& args) {
    std::string path;
    std::string title;
    std::optional<u32> version;
    std::optional<platform::SystemTime> now;
    while (!args.Done()) {
        const std::string_view word = args.Take();
        if (word == "--title") {
            title = args.TakeValue(word);
        } else if (word == "--version") {
            version = ParseNumber<u32>(args.TakeValue(word), word, 0, 0xFFFFFFFF);
        } else if (word == "--now") {
            now = platform::ParseLocalTime(args.TakeValue(word));
            if (!now) throw UsageError{"--now takes YYYY-MM-DDTHH:MM:SS"};
        } else if (word.starts_with("--") || !path.empty()) {
            ThrowUnexpected(word);
        } else {
            path = word;
        }
    }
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
