#include "platform/time/file_time.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/file_contents.h"
#include "support/scoped_zone.h"
#include "support/temp_dir.h"

namespace mv::platform {
namespace {

bool SameTime(const SystemTime& a, const SystemTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

TEST(FileTime, IsWhenTheFileWasWrittenInTheSystemsZone) {
    const test::TempDir folder;
    const std::filesystem::path file = folder.path() / "map.jam";
    test::WriteFile(file, "jams");
    // 2009-03-05 07:04:59 UTC.
    const timespec written[2] = {{1236236699, 0}, {1236236699, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), written, 0), 0);
    const struct {
        const char* zone;
        SystemTime local;
    } cases[] = {
        {"UTC0", {2009, 3, 5, 7, 4, 59, 0}},
        {"MSK-3", {2009, 3, 5, 10, 4, 59, 0}},
        {"EST5", {2009, 3, 5, 2, 4, 59, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const test::ScopedZone zone(c.zone);
        const std::optional<SystemTime> time = FileWriteLocalTime(file);
        ASSERT_TRUE(time.has_value());
        EXPECT_TRUE(SameTime(*time, c.local))
            << time->day << "." << time->month << "." << time->year << " " << time->hour << ":"
            << time->minute << ":" << time->second;
    }
    EXPECT_FALSE(FileWriteLocalTime(folder.path() / "none.jam").has_value());
}

}  // namespace
}  // namespace mv::platform
