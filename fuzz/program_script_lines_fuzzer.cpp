// The program's own script lines over arbitrary texts: the search, bookmarks and atlas answers
// read, and an atlas answer played over a few rows. The first byte chooses the line.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/scripted_dialog_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
        case 0:
            mv::ReadSearchLine(rest);
            break;
        case 1:
            mv::ReadBookmarksLine(rest);
            break;
        default:
            if (const std::optional<mv::ScriptedAtlasAnswer> answer = mv::ReadAtlasLine(rest)) {
                std::vector<mv::AtlasRow> rows{{u"a.qmf", true}, {u"b.qmf", false}};
                mv::PlayAtlasAnswer(*answer, rows);
            }
            break;
    }
    return 0;
}
