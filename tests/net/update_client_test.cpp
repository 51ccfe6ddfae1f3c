#include "net/update_client.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "net/archive_image.h"
#include "net/history_log.h"
#include "net/service_records.h"
#include "platform/ports/connection_manager.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/history_lines.h"
#include "support/loopback_peer.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "support/update_peer_steps.h"

namespace mv {
namespace {

using test::CodeBytes;
using test::PeerConnection;

using test::AcceptLogin;
using test::EndItems;
using test::OfferItem;
using test::PackageFrame;

class UpdateExchange : public testing::Test {
protected:
    UpdateExchange() {
        clock.sleepMovesTime = true;
        clock.local = {2026, 3, 5, 14, 7, 9, 0};
    }
    ~UpdateExchange() override { platform::SetConnectionManagerFailure(std::nullopt); }

    u32 Check(u16 port, i32 attempts = 0) {
        request.port = port;
        request.attempts = attempts;
        return RunUpdateExchange(request, notes,
                                 [&](const UpdateItemEvent& event) { events.push_back(event); });
    }
    std::vector<std::string> LogLines() const { return test::HistoryLines(folder.path()); }
    std::string Home() const { return folder.path().string(); }

    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::ScopedEnv codePage{"MARAVEL_CODEPAGE", "1252"};
    test::ManualClock clock;
    UpdateCheckRequest request{.mapPath = u"\\Maps\\Region.qmf",
                               .server = u"127.0.0.1",
                               .login = u"me",
                               .password = u"pw",
                               .connectTimeoutSeconds = 5,
                               .holdConnection = false};
    std::vector<std::u16string> notes;
    std::vector<UpdateItemEvent> events;
};

TEST_F(UpdateExchange, SavesTheFilesAndTakesTheNotificationsUntilTheListEnds) {
    std::string requestFrame;
    std::vector<std::string> acks;
    test::LoopbackPeer peer([&](PeerConnection& connection) {
        connection.Read(4);
        connection.Write("\x5A");
        requestFrame = connection.ReadFrame();
        connection.Write(CodeBytes(1));
        OfferItem(connection, 3, PackageFrame(u"region.PROD.UPD", "fix", 1370073600));
        acks.push_back(connection.Read(2));
        OfferItem(connection, 3, PackageFrame(u"Region.jam", "jams"));
        acks.push_back(connection.Read(2));
        OfferItem(connection, 4, PackageFrame(u"Notification", std::string("H\0i\0!", 5)));
        acks.push_back(connection.Read(2));
        EndItems(connection);
    });
    EXPECT_EQ(Check(peer.port()), 0x00003u);
    peer.Join();
    std::string expected{'\xFF', '\xFE', '\xFF', 2, 'm', 0, 'e',  0, '\xFF', '\xFE',
                         '\xFF', 2,      'p',    0, 'w', 0, 0x1F, 1, 0,      0};
    for (char& byte : expected)
        byte = static_cast<char>(byte ^ 0x5A);
    EXPECT_EQ(requestFrame, expected);
    EXPECT_EQ(acks, (std::vector<std::string>(3, CodeBytes(1))));
    EXPECT_EQ(test::ReadFile(folder.path() / "region.PROD.UPD"), "fix");
    EXPECT_EQ(test::ReadFile(folder.path() / "Region.jam"), "jams");
    struct stat status {};
    ASSERT_EQ(stat((folder.path() / "region.PROD.UPD").c_str(), &status), 0);
    EXPECT_EQ(status.st_mtime, 1370073600);
    EXPECT_EQ(notes, (std::vector<std::u16string>{u"Hi"}));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, UpdateItemEvent::Kind::kSaved);
    EXPECT_EQ(events[0].size, 3u);
    EXPECT_EQ(events[2].kind, UpdateItemEvent::Kind::kNotification);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Connection to 'The Internet' - OK");
    EXPECT_EQ(lines[1],
              "Connect to socket 127.0.0.1:" + std::to_string(peer.port()) + " by me - OK");
    EXPECT_TRUE(lines[2].starts_with("Save file \"" + Home() + "/region.PROD.UPD\" ["));
    EXPECT_TRUE(lines[2].ends_with("] - OK"));
    EXPECT_EQ(lines[4], "Save notification \"Notification\"");
    EXPECT_EQ(lines[5], "Disconnect from 'The Internet' - OK");
    EXPECT_EQ(lines[6], "Stop checking updates");
}

struct FailureRow {
    const char* name;
    std::function<void(PeerConnection&)> serve;
    u32 result;
    std::string lastLine;  // before the disconnect and the stop lines
};

class UpdateFailure : public UpdateExchange, public testing::WithParamInterface<FailureRow> {};

TEST_P(UpdateFailure, EndsTheExchangeWithItsLineAndResult) {
    test::LoopbackPeer peer(GetParam().serve);
    EXPECT_EQ(Check(peer.port()), GetParam().result);
    peer.Join();
    const std::vector<std::string> lines = LogLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], GetParam().lastLine);
    EXPECT_EQ(lines.back(), "Stop checking updates");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdateFailure,
    testing::Values(FailureRow{"KeyNotReceived", [](PeerConnection& c) { c.Read(4); }, 0x30000,
                               "Read failed [1]"},
                    FailureRow{"AnswerNotReceived",
                               [](PeerConnection& c) {
                                   c.Read(4);
                                   c.Write("\x01");
                                   c.ReadFrame();
                               },
                               0x30000, "Read failed [2]"},
                    FailureRow{"AccessDenied", [](PeerConnection& c) { AcceptLogin(c, 7); },
                               0x20000, "Access denied"},
                    FailureRow{"OtherAnswer", [](PeerConnection& c) { AcceptLogin(c, 9); }, 0x30000,
                               "Unknown error"},
                    FailureRow{"ItemNotReceived", [](PeerConnection& c) { AcceptLogin(c); },
                               0x30000, "Read failed [3]"},
                    FailureRow{"UnknownItem",
                               [](PeerConnection& c) {
                                   AcceptLogin(c);
                                   c.Write(CodeBytes(6));
                                   c.Read(1);
                               },
                               0x30000, "Unknown answer"},
                    FailureRow{"PackageCut",
                               [](PeerConnection& c) {
                                   AcceptLogin(c);
                                   OfferItem(c, 3,
                                             PackageFrame(u"Region.jam", "jams").substr(0, 12));
                               },
                               0x30000, "Read failed [4]"},
                    FailureRow{"SavedFileThenBreak",
                               [](PeerConnection& c) {
                                   AcceptLogin(c);
                                   OfferItem(c, 3, PackageFrame(u"Region.jam", "jams"));
                                   c.Read(2);
                               },
                               0x30002, "Read failed [3]"}),
    [](const auto& row) { return std::string(row.param.name); });

// What is not the update's to replace is refused by name, each logged, and the items after it
// still come: names that are no plain file name, the open map and the atlas's maps, what either
// edition's programs run, read at start or keep, what in the folder may be run or is no file, and
// what the next write in the folder would remove as a temporary a killed writer left.
TEST_F(UpdateExchange, NamesNotTheUpdatesAreRefusedAndTheListGoesOn) {
    test::WriteFile(folder.path() / "Atlas.qmf", "map");
    test::WriteFile(folder.path() / "tool", "#!/bin/sh\n");
    std::filesystem::permissions(folder.path() / "tool", std::filesystem::perms::owner_all);
    std::filesystem::create_directory(folder.path() / "sub");
    std::filesystem::create_symlink(folder.path() / "Atlas.qmf", folder.path() / "link");
    const std::vector<std::u16string> names{u"../escape",
                                            u"a/b",
                                            u"c:d",
                                            u"tab\there",
                                            u"",
                                            u"..",
                                            std::u16string(256, u'n'),
                                            u"Region.qmf",  // the open map, not in the folder
                                            u"ATLAS.qmf",
                                            u"HISTORY.TXT",
                                            u"maravel.settings",
                                            u"Bookmarks.dat",
                                            u"gps.log",
                                            u"system.mvf",
                                            u"s52-1.ttf",
                                            u"LangPack",
                                            u"maravel",
                                            u"maravel-classic",
                                            u"mvtool",
                                            u"net_tests",  // the running program
                                            u"maravel.mon",
                                            u"maravel-classic.mon",
                                            u"mvtool.errors.txt",
                                            u"tool",
                                            u"link",
                                            u"sub",
                                            u".maravel-abcdef"};
    std::vector<std::string> answers;
    test::LoopbackPeer peer([&](PeerConnection& connection) {
        AcceptLogin(connection);
        for (const std::u16string& name : names)
            OfferItem(connection, 3, PackageFrame(name, "x"));
        OfferItem(connection, 3, PackageFrame(u"ok.bin", "y"));
        answers.push_back(connection.Read(2));
        OfferItem(connection, 3, PackageFrame(u"Other.qmf", "new map"));
        answers.push_back(connection.Read(2));
        EndItems(connection);
    });
    EXPECT_EQ(Check(peer.port()), 0u);
    peer.Join();
    EXPECT_EQ(answers, (std::vector<std::string>{CodeBytes(1), CodeBytes(1)}));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Atlas.qmf", "History.txt", "Other.qmf", "link",
                                               "ok.bin", "sub", "tool"}));
    EXPECT_EQ(test::ReadFile(folder.path() / "Atlas.qmf"), "map");
    EXPECT_EQ(test::ReadFile(folder.path() / "tool"), "#!/bin/sh\n");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link"));
    ASSERT_EQ(events.size(), names.size() + 2);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(events[i].kind, UpdateItemEvent::Kind::kRefused);
        EXPECT_EQ(events[i].text, names[i]);
    }
    const std::vector<std::string> lines = LogLines();
    EXPECT_EQ(lines[2], "Save file \"" + Home() + "/../escape\" - failed");
    EXPECT_EQ(lines[2 + 17], "Save file \"" + Home() + "/maravel-classic\" - failed");
}

// A name of 249 to 255 bytes leaves no room for a suffix beside it: every such file is saved
// all the same.
TEST_F(UpdateExchange, SavesFilesWhoseNamesAreAsLongAsAFolderTakes) {
    const std::vector<std::u16string> names{std::u16string(245, u'n') + u".bin",
                                            std::u16string(251, u'l') + u".bin"};
    test::LoopbackPeer peer([&](PeerConnection& connection) {
        AcceptLogin(connection);
        for (const std::u16string& name : names)
            OfferItem(connection, 3, PackageFrame(name, "x"));
        OfferItem(connection, 3, PackageFrame(u"ok.bin", "y"));
        connection.Read(2);
        EndItems(connection);
    });
    EXPECT_EQ(Check(peer.port()), 0u);
    peer.Join();
    ASSERT_EQ(events.size(), names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(events[i].kind, UpdateItemEvent::Kind::kSaved) << i;
        EXPECT_EQ(test::ReadFile(folder.path() / platform::Utf16ToUtf8(names[i])), "x") << i;
    }
}

TEST_F(UpdateExchange, AnOddNotificationLengthLosesItsLastByteAndAnEmptyOneIsNotAnswered) {
    std::vector<std::string> answers;
    test::LoopbackPeer peer([&](PeerConnection& connection) {
        AcceptLogin(connection);
        OfferItem(connection, 4, PackageFrame(u"Notification", ""));
        OfferItem(connection, 4, PackageFrame(u"Notification", std::string("O\0K\0!", 5)));
        answers.push_back(connection.Read(2));
        EndItems(connection);
    });
    EXPECT_EQ(Check(peer.port()), 0u);
    peer.Join();
    EXPECT_EQ(answers, (std::vector<std::string>{CodeBytes(1)}));
    EXPECT_EQ(notes, (std::vector<std::u16string>{u"OK"}));
}

// A server that hands out long notifications: the exchange keeps of each what a bubble shows, and
// no more of them than bubbles are worth; a frame too large for any notification ends it.
TEST_F(UpdateExchange, KeepsOfTheNotificationsNoMoreThanTheBubblesShow) {
    const std::string longText = [] {
        std::string units;
        for (int i = 0; i < 5000; ++i)
            units += std::string("y\0", 2);
        return units;
    }();
    const struct {
        const char* what;
        std::string text;
        int offered;
        u32 result;
        std::size_t kept;
        std::size_t keptLength;
    } cases[] = {
        {"long ones", longText, 70, 0, 64, 4096},
        {"one in a frame above 64 KiB", std::string(70000, 'z'), 1, 0x30000, 0, 0},
    };
    for (const auto& c : cases) {
        notes.clear();
        test::LoopbackPeer peer([&](PeerConnection& connection) {
            AcceptLogin(connection);
            for (int sent = 0; sent < c.offered; ++sent) {
                OfferItem(connection, 4, PackageFrame(u"Note", c.text));
                if (connection.Read(2).size() < 2) return;
            }
            EndItems(connection);
        });
        EXPECT_EQ(Check(peer.port()), c.result) << c.what;
        peer.Join();
        EXPECT_EQ(notes.size(), c.kept) << c.what;
        for (const std::u16string& note : notes)
            EXPECT_EQ(note.size(), c.keptLength) << c.what;
    }
}

TEST_F(UpdateExchange, ACutPackageLeavesTheOldFileWhole) {
    test::WriteFile(folder.path() / "Region.jam", "old");
    test::LoopbackPeer peer([&](PeerConnection& connection) {
        AcceptLogin(connection);
        OfferItem(connection, 3, PackageFrame(u"Region.jam", "newer jams").substr(0, 30));
    });
    EXPECT_EQ(Check(peer.port()), 0x30000u);
    peer.Join();
    EXPECT_EQ(test::ReadFile(folder.path() / "Region.jam"), "old");
}

TEST_F(UpdateExchange, WithoutLoginNothingConnects) {
    request.password.clear();
    EXPECT_EQ(Check(1), 0x30000u);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Cannot check updates: no login or password"}));
}

TEST_F(UpdateExchange, AFailedConnectionManagerEndsTheCheck) {
    platform::SetConnectionManagerFailure(platform::ConnectionManagerFailure{0x2a, 0x11});
    EXPECT_EQ(Check(1), 0x10000u);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Connection to 'The Internet' - failed (2a-11)",
                                                    "Stop checking updates"}));
}

TEST_F(UpdateExchange, WithoutALogNothingIsWritten) {
    request.log = false;
    request.password.clear();
    EXPECT_EQ(Check(1), 0x30000u);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "History.txt"));
}

// A port that refuses: its listener is gone.
u16 RefusingPort() {
    return test::LoopbackPeer({}).port();
}

// A server that hands out notifications for as long as the client takes them, up to `most`,
// moving the program's clock on by `stepMs` after each: every step well inside the time-out.
void KeepNotifying(PeerConnection& connection, test::ManualClock& clock, u32 stepMs, u32 most) {
    AcceptLogin(connection);
    for (u32 sent = 0; sent < most; ++sent) {
        OfferItem(connection, 4, PackageFrame(u"Note", std::string("!\0", 2)));
        if (connection.Read(2).size() < 2) return;
        clock.Advance(stepMs);
    }
    EndItems(connection);
}

TEST_F(UpdateExchange, AServerThatNeverEndsItsItemsIsLeftAtTheExchangesTimeOrItemCount) {
    const struct {
        const char* what;
        u32 stepMs;
        std::size_t notes;
        std::string line;  // before the disconnect and the stop lines
    } cases[] = {
        // Five 5 s time-outs, however large a frame the client would take: a note every 3 s.
        {"one every 3 s", 3000, 25 / 3 + 1, "Read failed [3]"},
        // A thousand items, of which the first 64 notes are kept.
        {"as fast as it can", 0, 64, "Too many items"},
    };
    for (const auto& c : cases) {
        notes.clear();
        std::filesystem::remove(folder.path() / "History.txt");
        test::LoopbackPeer peer(
            [&](PeerConnection& connection) { KeepNotifying(connection, clock, c.stepMs, 5000); });
        EXPECT_EQ(Check(peer.port()), 0x30000u) << c.what;
        peer.Join();
        EXPECT_EQ(notes.size(), c.notes) << c.what;
        const std::vector<std::string> lines = LogLines();
        ASSERT_GE(lines.size(), 3u) << c.what;
        EXPECT_EQ(lines[lines.size() - 3], c.line) << c.what;
        EXPECT_LT(std::filesystem::file_size(folder.path() / "History.txt"), HistoryLog::kTrimSize)
            << c.what;
    }
}

struct AttemptRow {
    i32 attempts;
    i32 waitSeconds;
    std::size_t connects;
    // Between two connects, whatever the setting says.
    u32 spacingMs;
};

class UpdateAttempts : public UpdateExchange, public testing::WithParamInterface<AttemptRow> {};

TEST_P(UpdateAttempts, ConnectsOnceAndThenOncePerAttemptWithinBounds) {
    request.attemptWaitSeconds = GetParam().waitSeconds;
    EXPECT_EQ(Check(RefusingPort(), GetParam().attempts), 0x10000u);
    std::vector<std::string> failed;
    for (const std::string& line : LogLines())
        if (line.ends_with(" - failed")) failed.push_back(line);
    ASSERT_EQ(failed.size(), GetParam().connects);
    if (GetParam().connects > 1) {
        EXPECT_EQ(failed[1], "Extra attempt 1 after " +
                                 std::to_string(GetParam().spacingMs / 1000) + " sec - failed");
    }
    // Only the waits between the attempts move the clock here.
    EXPECT_EQ(clock.ticks, (GetParam().connects - 1) * GetParam().spacingMs);
}

INSTANTIATE_TEST_SUITE_P(Counts, UpdateAttempts,
                         testing::Values(AttemptRow{0, 2, 1, 2000}, AttemptRow{3, 2, 4, 2000},
                                         AttemptRow{-1, 2, 1, 2000}, AttemptRow{1000, 2, 101, 2000},
                                         AttemptRow{3, 0, 4, 1000}));

}  // namespace
}  // namespace mv
