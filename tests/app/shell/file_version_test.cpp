#include "app/shell/file_version.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/text.h"

namespace mv {
namespace {

TEST(FileVersion, IsTheProgramsVersionWithTheBuildNumberOfTheBuildAndNothingElse) {
    EXPECT_EQ(GetFileVersionString(u"FileVersion"),
              u"2.5.0." + platform::Utf8ToUtf16(MARAVEL_CONFIGURED_BUILD_NUMBER));
    for (const std::u16string_view other : {u"ProductVersion", u"", u"FileVersion ", u"Comments"})
        EXPECT_EQ(GetFileVersionString(other), u"");
}

}  // namespace
}  // namespace mv
