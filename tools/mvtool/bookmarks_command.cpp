// mvtool bookmarks: a bookmarks file as the program keeps it, newest first.
#include <cstdio>
#include <filesystem>
#include <string>

#include "commands.h"
#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "platform/text/text.h"

namespace mv::tool {
int RunBookmarks(Arguments& args) {
    std::vector<std::string> words;
    ReadOptions(args, {}, KeepWords(words, 1));
    if (words.empty()) throw UsageError{"bookmarks needs FILE"};
    const std::string& path = words[0];

    // The program starts a missing file's list empty; asked for one file, the tool says it is
    // not there.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        std::fprintf(stderr, "mvtool: cannot open %s: no file\n", path.c_str());
        return 1;
    }
    jContext context(1.0);
    if (context.LoadBookmarks(path) == 0) {
        std::fprintf(stderr, "mvtool: %s is not a bookmarks file\n", path.c_str());
        return 1;
    }
    for (const BookmarkNode& bookmark : context.bookmarks) {
        std::printf("%s|%.8f|%.8f\n", platform::Utf16ToUtf8(GetMarkName(bookmark)).c_str(),
                    bookmark.latitude * kDegreesPerRadian, bookmark.longitude * kDegreesPerRadian);
    }
    return 0;
}

}  // namespace mv::tool
