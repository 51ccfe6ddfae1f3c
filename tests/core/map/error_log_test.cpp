#include "core/map/support/error_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/error_log_capture.h"
#include "support/manual_clock.h"

namespace mv {
namespace {

using Lines = std::vector<std::string>;

TEST(ErrorLog, FormatsOneLinePerCall) {
    test::ErrorLogCapture log;
    ErrorLog("no %d bytes in %s at %d", 100, "x.cpp", 12);
    ErrorLog("plain");

    EXPECT_EQ(log.Contents(), "no 100 bytes in x.cpp at 12\nplain\n");
}

TEST(ErrorLog, TextThatIsDataIsNeverInterpreted) {
    test::ErrorLogCapture log;
    test::ManualClock clock;
    const char* path = "C:\\maps\\100%s%n%d.map";

    ErrorLog("cannot open %s", path);
    ErrorLogLine(path);
    ErrorLogTimeStamped(" -- cannot stop Power thread %s%n");

    EXPECT_EQ(log.Lines(), (Lines{
                               "cannot open C:\\maps\\100%s%n%d.map",
                               "C:\\maps\\100%s%n%d.map",
                               "14:05 03.11.2007 -- cannot stop Power thread %s%n",
                           }));
}

TEST(ErrorLog, LongFormattedLineIsCut) {
    test::ErrorLogCapture log;
    const std::string longName(5000, 'x');
    ErrorLog("%s", longName.c_str());

    EXPECT_EQ(log.Lines(), Lines{std::string(kMaxFormattedLogLine, 'x')});
}

}  // namespace
}  // namespace mv
