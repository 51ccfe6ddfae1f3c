#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/int_types.h"
#include "platform/time/clock.h"

namespace mv {

// What the About box tells of the map document.
struct AboutMapInfo {
    // A map document is open (as for the Find command); nothing below counts otherwise.
    bool open = false;
    // 8-bit texts in the map's code page, as its Catalog gives them; empty when it has none.
    std::string title;
    std::string localTitle;
    std::string copyright;
    u16 codePage = 0;
    u16 version = 0;
    u16 subversion = 0;
    // YYYYMMDD of the last correction; 0 none.
    i32 correctionDate = 0;
    std::u16string documentPath;
    // Time of day (hh x 10000 + mm x 100 + ss) at which the applied jams expire; 0 none.
    u32 nextJamExpiry = 0;
};

// The texts of the About box's controls.
struct AboutTexts {
    std::u16string map;         // 1030
    std::u16string mapVersion;  // 1031
    std::u16string copyright;   // 1032
    std::u16string jams;        // 1044
    std::u16string program;     // 1033
};

// When the jams file `name` in the program folder was last written; none without one.
using JamsFileTime = std::function<std::optional<platform::SystemTime>(std::u16string_view name)>;

// The About box's texts: the template's (`texts`, in the language of `codePage`, whose
// placeholders "<no data>", "<нет данных>", "none" and "нет" they hold) with what is known of
// the map put in their place, and the build of `fileVersion` (the program's "2.5.0.N") after the
// program's version. A placeholder stays where its value is missing.
AboutTexts FillAboutTexts(AboutTexts texts, const AboutMapInfo& map, const JamsFileTime& jamsTime,
                          std::u16string_view fileVersion, i32 codePage);

}  // namespace mv
