#include "net/history_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/file_descriptor.h"
#include "support/file_contents.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

class HistoryLogFile : public testing::Test {
protected:
    HistoryLogFile() { clock.local = {2026, 3, 5, 14, 7, 9, 0}; }
    ~HistoryLogFile() override { HistoryLog::Release(slot); }

    std::string Written() const { return test::ReadFile(folder.path() / "History.txt"); }

    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::ScopedEnv codePage{"MARAVEL_CODEPAGE", "1252"};
    test::ManualClock clock;
    HistoryLog::Slot slot = nullptr;
};

TEST_F(HistoryLogFile, ALineIsStampedMonthFirstAndEndsWithCrLf) {
    ASSERT_TRUE(HistoryLog::Acquire(slot));
    EXPECT_TRUE(HistoryLog::Log(slot, "ARI - sent %d records", 3));
    EXPECT_TRUE(HistoryLog::LogWide(slot, u"Connect to socket h\u00e9:1965 by me"));
    EXPECT_EQ(Written(),
              "03.05 14:07:09 ARI - sent 3 records\r\n"
              "03.05 14:07:09 Connect to socket h\xe9:1965 by me\r\n");
}

TEST_F(HistoryLogFile, ControlsOfAServersTextBecomeBlanks) {
    ASSERT_TRUE(HistoryLog::Acquire(slot));
    HistoryLog::Log(slot, "Save notification \"%s\"", "a\r\nb\tc");
    HistoryLog::LogWide(slot, u"x\r\n05.03 00:00:00 forged\u0085");
    EXPECT_EQ(Written(),
              "03.05 14:07:09 Save notification \"a  b c\"\r\n"
              "03.05 14:07:09 x  05.03 00:00:00 forged \r\n");
}

TEST_F(HistoryLogFile, EveryCharacterOfTheCodePageIsKept) {
    const struct {
        const char* codePage;
        std::u16string text;
        std::string written;
    } cases[] = {
        {"1252", u"Stau \u2013 A1 \u20ac 5 \u00c4", "Stau \x96 A1 \x80 5 \xc4"},
        {"1251", u"Stau \u2013 A1 \u20ac 5 \u0414", "Stau \x96 A1 \x88 5 \xc4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        std::filesystem::remove(folder.path() / "History.txt");
        const test::ScopedEnv page{"MARAVEL_CODEPAGE", c.codePage};
        HistoryLog::Slot log = nullptr;
        ASSERT_TRUE(HistoryLog::Acquire(log));
        HistoryLog::LogWide(log, c.text);
        HistoryLog::Log(log, "%s", c.written.c_str());
        HistoryLog::Release(log);
        EXPECT_EQ(Written(),
                  "03.05 14:07:09 " + c.written + "\r\n03.05 14:07:09 " + c.written + "\r\n");
    }
}

TEST_F(HistoryLogFile, ATextIsCutAt1024Characters) {
    ASSERT_TRUE(HistoryLog::Acquire(slot));
    const std::string longText(2000, 'a');
    HistoryLog::Log(slot, "%s", longText.c_str());
    HistoryLog::LogWide(slot, std::u16string(2000, u'b'));
    EXPECT_EQ(Written(), "03.05 14:07:09 " + std::string(1024, 'a') + "\r\n03.05 14:07:09 " +
                             std::string(1024, 'b') + "\r\n");
}

TEST_F(HistoryLogFile, SlotsCountReferencesAndTheLastReleaseClosesTheFile) {
    HistoryLog::Slot other = nullptr;
    ASSERT_TRUE(HistoryLog::Acquire(slot));
    EXPECT_FALSE(HistoryLog::Acquire(slot));
    ASSERT_TRUE(HistoryLog::Acquire(other));
    EXPECT_EQ(slot, other);
    EXPECT_TRUE(HistoryLog::Release(other));
    EXPECT_EQ(other, nullptr);
    EXPECT_TRUE(HistoryLog::Log(slot, "still open"));
    EXPECT_TRUE(HistoryLog::Release(slot));
    EXPECT_TRUE(HistoryLog::Release(slot));
    EXPECT_FALSE(HistoryLog::Log(slot, "no reference"));
    EXPECT_EQ(Written(), "03.05 14:07:09 still open\r\n");
}

TEST_F(HistoryLogFile, AFolderThatCannotBeWrittenLogsNothing) {
    const test::ScopedProgramHome missing(folder.path() / "missing");
    ASSERT_TRUE(HistoryLog::Acquire(slot));
    EXPECT_FALSE(HistoryLog::Log(slot, "lost"));
    EXPECT_FALSE(HistoryLog::LogWide(slot, u"lost"));
}

// A FIFO in the log's place, whether another program holds it open or not, is no log: the
// exchange goes on without one instead of waiting for the other end.
TEST_F(HistoryLogFile, AFifoInTheLogsPlaceLogsNothing) {
    const auto fifo = folder.path() / "History.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const bool heldOpen : {false, true}) {
        const platform::FileDescriptor other(heldOpen ? ::open(fifo.c_str(), O_RDWR | O_CLOEXEC)
                                                      : -1);
        ASSERT_TRUE(HistoryLog::Acquire(slot)) << heldOpen;
        EXPECT_FALSE(HistoryLog::Log(slot, "lost")) << heldOpen;
        HistoryLog::Release(slot);
    }
}

TEST_F(HistoryLogFile, TwoThreadsWriteWholeLines) {
    ASSERT_TRUE(HistoryLog::Acquire(slot));
    const auto writer = [](char letter) {
        HistoryLog::Slot own = nullptr;
        HistoryLog::Acquire(own);
        for (int i = 0; i < 500; ++i)
            HistoryLog::Log(own, "%s", std::string(300, letter).c_str());
        HistoryLog::Release(own);
    };
    std::thread first(writer, 'a');
    std::thread second(writer, 'b');
    first.join();
    second.join();
    const std::string written = Written();
    std::size_t lines = 0;
    for (std::size_t at = 0; at < written.size(); ++lines) {
        const std::size_t end = written.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string text = written.substr(at + 15, end - at - 15);
        EXPECT_TRUE(text == std::string(300, 'a') || text == std::string(300, 'b')) << text;
        at = end + 2;
    }
    // The thousand lines are more than the log keeps: cut back as they come, to whole lines.
    EXPECT_GT(lines, 100u);
    EXPECT_LT(written.size(), HistoryLog::kTrimSize);
}

// A log of `size` bytes of whole lines of 50 bytes, numbered from 0.
std::string NumberedLines(std::size_t size) {
    std::string lines;
    for (int number = 0; lines.size() < size; ++number) {
        std::string line = std::to_string(number);
        line.resize(48, '.');
        lines += line + "\r\n";
    }
    lines.resize(size);
    return lines;
}

struct TrimCase {
    const char* name;
    std::string before;
    std::string after;
};

class HistoryTrim : public HistoryLogFile, public testing::WithParamInterface<TrimCase> {};

TEST_P(HistoryTrim, OpeningKeepsTheTailFromItsFirstWholeLine) {
    test::WriteFile(folder.path() / "History.txt", GetParam().before);
    ASSERT_TRUE(HistoryLog::Acquire(slot));
    HistoryLog::Release(slot);
    EXPECT_EQ(Written(), GetParam().after);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename(), "History.txt");
}

TEST_F(HistoryLogFile, LinesWrittenPastTheLimitCutTheOpenFileBackToWholeLines) {
    test::WriteFile(folder.path() / "History.txt", "03.04 10:00:00 before\r\n");
    ASSERT_TRUE(HistoryLog::Acquire(slot));
    for (int line = 0; line < 2000; ++line) {
        HistoryLog::Log(slot, "Save notification \"%d\"", line);
        ASSERT_LT(Written().size(), HistoryLog::kTrimSize) << line;
    }
    const std::string written = Written();
    EXPECT_TRUE(written.starts_with("03.05 14:07:09 Save notification \""))
        << written.substr(0, 40);
    EXPECT_TRUE(written.ends_with("03.05 14:07:09 Save notification \"1999\"\r\n"));
    EXPECT_EQ(written.find("before"), std::string::npos);
}

std::string Tail(const std::string& text, std::size_t size) {
    return text.substr(text.size() - size);
}

std::string FromFirstLine(const std::string& text) {
    return text.substr(text.find("\r\n") + 2);
}

// Another process that cut the log put a new file in its place: the lines go on in that one.
TEST_F(HistoryLogFile, AfterAnotherProcessCutTheLogItsLinesGoToTheNewFile) {
    const auto file = folder.path() / "History.txt";
    ASSERT_TRUE(HistoryLog::Acquire(slot));
    ASSERT_TRUE(HistoryLog::Log(slot, "before"));
    test::WriteFile(folder.path() / "zNHcut", "kept\r\n");
    std::filesystem::rename(folder.path() / "zNHcut", file);
    ASSERT_TRUE(HistoryLog::Log(slot, "after"));
    EXPECT_EQ(Written(), "kept\r\n03.05 14:07:09 after\r\n");
}

// Processes that write the log at once, none of them writing enough to take it to the cut
// alone, keep it within its bound together, every line of each whole, kept and in its order.
TEST_F(HistoryLogFile, ProcessesWritingAtOnceKeepTheLogWithinItsBound) {
    constexpr int kWriters = 4;
    constexpr int kLines = 3;
    test::WriteFile(folder.path() / "History.txt", NumberedLines(36000));
    // Every writer has the log open before any writes: each tells so on `opened` and waits for
    // `go` to close.
    int opened[2] = {-1, -1};
    int go[2] = {-1, -1};
    ASSERT_EQ(::pipe(opened), 0);
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(go[1]);
            HistoryLog::Slot own = nullptr;
            HistoryLog::Acquire(own);
            char byte = 0;
            if (::write(opened[1], "o", 1) != 1 || ::read(go[0], &byte, 1) != 0) ::_exit(1);
            for (int line = 0; line < kLines; ++line)
                HistoryLog::Log(own, "writer %d line %d %0200d", writer, line, 0);
            HistoryLog::Release(own);
            ::_exit(0);
        }
        writers.push_back(child);
    }
    for (int told = 0; told < kWriters; ++told) {
        char byte = 0;
        ASSERT_EQ(::read(opened[0], &byte, 1), 1);
    }
    for (const int end : {opened[0], opened[1], go[0], go[1]})
        ::close(end);
    for (const pid_t writer : writers) {
        int status = -1;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string written = Written();
    EXPECT_LT(written.size(), HistoryLog::kTrimSize);
    std::vector<int> linesOfWriter(kWriters, 0);
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
        ASSERT_TRUE(line.ends_with('\r')) << line;
        if (!line.starts_with("03.05 ")) {
            EXPECT_EQ(line.size(), 49u) << line;
            continue;
        }
        int writer = -1;
        int number = -1;
        char end = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "03.05 14:07:09 writer %d line %d %*200[0]%c", &writer,
                              &number, &end),
                  3)
            << line;
        ASSERT_EQ(end, '\r') << line;
        ASSERT_TRUE(writer >= 0 && writer < kWriters) << line;
        EXPECT_EQ(number, linesOfWriter[writer]++) << line;
    }
    EXPECT_EQ(linesOfWriter, std::vector<int>(kWriters, kLines));
}

const std::string kBelowTrim = NumberedLines(HistoryLog::kTrimSize - 1);
const std::string kAtTrim = NumberedLines(HistoryLog::kTrimSize);
const std::string kNoLineEnds(HistoryLog::kTrimSize, 'x');
const std::string kLateLineEnd = std::string(HistoryLog::kTrimSize, 'x') + "\r\nlast\r\n";

INSTANTIATE_TEST_SUITE_P(
    Sizes, HistoryTrim,
    testing::Values(TrimCase{"JustBelowTheLimit", kBelowTrim, kBelowTrim},
                    TrimCase{"AtTheLimit", kAtTrim,
                             FromFirstLine(Tail(kAtTrim, HistoryLog::kKeptSize))},
                    TrimCase{"NoLineEnd", kNoLineEnds, std::string(HistoryLog::kKeptSize, 'x')},
                    TrimCase{"LineEndBeyondTheSearch", kLateLineEnd,
                             Tail(kLateLineEnd, HistoryLog::kKeptSize)}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace mv
