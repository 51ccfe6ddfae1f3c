#include "platform/files/error_log_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "support/error_log_capture.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

TEST(ErrorLogFile, AppendsWholeLinesBesideTheProgram) {
    test::ErrorLogCapture log;
    platform::AppendErrorLogLine("first");
    platform::AppendErrorLogLine("");
    platform::AppendErrorLogLine("100% %s %n");

    EXPECT_EQ(log.Contents(), "first\n\n100% %s %n\n");
    const auto files = std::distance(std::filesystem::directory_iterator(log.folder()),
                                     std::filesystem::directory_iterator());
    EXPECT_EQ(files, 1);
}

TEST(ErrorLogFile, LineIsDroppedWhenTheFileCannotBeOpened) {
    test::TempDir dir;
    const auto missing = dir.path() / "no such folder";
    test::ScopedProgramHome home(missing);

    platform::AppendErrorLogLine("lost");

    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(ErrorLogFile, LinesFromManyThreadsStayWhole) {
    test::ErrorLogCapture log;
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 200;
    // Long lines, so that a line split across writes would show.
    const auto lineOf = [](int thread, int index) {
        return "thread " + std::to_string(thread) + " line " + std::to_string(index) + " " +
               std::string(300, static_cast<char>('a' + thread));
    };

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &lineOf] {
            for (int i = 0; i < kLinesEach; ++i)
                platform::AppendErrorLogLine(lineOf(t, i));
        });
    }
    for (auto& thread : threads)
        thread.join();

    std::vector<std::string> expected;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kLinesEach; ++i)
            expected.push_back(lineOf(t, i));
    }
    std::vector<std::string> lines = log.Lines();
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace mv
