// The document's jams on the manual clock: the expiry timer the earliest record arms, the Jams
// command switching them off for good, and a version mismatch told once in a bubble.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/maravel_doc.h"
#include "app/view/maravel_view.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"
#include "platform/widgets/dialogs/toasts.h"
#include "support/file_contents.h"
#include "support/jams_file_writer.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// 2026-03-01 12:00:00 local: day 20513 since 1970.
constexpr i64 kDocJamsDay = 20513;

class DocumentJams : public ::testing::Test {
protected:
    DocumentJams()
        : sample(platform::ProgramFolder() / "liechtenstein.qmf"),
          home("MARAVEL_HOME", folder.path().string()),
          display(platform::MakeHeadlessBackend(), {240, 320}),
          view(doc, display.MainWindow(), false) {
        clock.local = platform::SystemTime{2026, 3, 1, 12, 0, 0, 0};
        std::filesystem::create_symlink(sample, folder.path() / "liechtenstein.qmf");
        view.OnSize(240, 320);
        EXPECT_EQ(doc.Open(folder.path() / "liechtenstein.qmf", 240, 320), 0);
    }
    ~DocumentJams() override { doc.ShowNotification(std::nullopt); }

    void WriteJams(const std::vector<test::JamRecordBytes>& records, u32 mapVersion = 1) {
        const std::vector<u8> bytes = test::JamsFileBytes(records, "liechtenstein", mapVersion);
        test::WriteFile(folder.path() / "liechtenstein.jam",
                        std::string(bytes.begin(), bytes.end()));
    }
    static f64 SecondsFromNoon(i64 seconds) {
        return test::AutomationDate(kDocJamsDay, static_cast<f64>(12 * 3600 + seconds));
    }

    test::ManualClock clock;
    const std::filesystem::path sample;
    const test::TempDir folder;
    const test::ScopedEnv home;
    platform::Display display;
    MaravelDoc doc;
    MaravelView view;
};

TEST_F(DocumentJams, TheEarliestExpiryArmsTheTimer) {
    const i64 noon = platform::CalendarSeconds(clock.local);
    struct Case {
        i64 expiresIn;
        i64 due;
        u32 timeOfDay;
    };
    const Case cases[] = {
        {5, noon + 300 + 30, 120500},
        {3 * 86400, noon + 259210 + 30, 0},
    };
    for (const Case& c : cases) {
        WriteJams({{.object = 1425, .forward = 0, .reverse = 0},
                   {.object = 1426, .forward = 2, .expiry = SecondsFromNoon(c.expiresIn)}});
        EXPECT_EQ(doc.ApplyJams(0), 1);
        EXPECT_EQ(view.jamsDue, c.due) << c.expiresIn;
        EXPECT_EQ(doc.nextJamExpiry, c.timeOfDay) << c.expiresIn;
        EXPECT_TRUE(doc.context.jamsShown);
    }
}

// With every record expired nothing is applied, the jams mode stays on and no timer is armed.
TEST_F(DocumentJams, AFileOfExpiredRecordsArmsNothing) {
    WriteJams({{.object = 1425, .forward = 0, .expiry = SecondsFromNoon(-1)}});
    EXPECT_EQ(doc.ApplyJams(0), 1);
    EXPECT_TRUE(doc.context.jamsShown);
    EXPECT_TRUE(doc.context.trafficJams.empty());
    EXPECT_EQ(view.jamsDue, 0);
}

// Switched off, the jams stay off: the timer's due time goes with them.
TEST_F(DocumentJams, SwitchedOffTheJamsStayOff) {
    WriteJams({{.object = 1425, .forward = 0, .expiry = SecondsFromNoon(60)}});
    doc.OnJams();
    ASSERT_TRUE(doc.context.jamsShown);
    ASSERT_NE(view.jamsDue, 0);
    doc.OnJams();
    EXPECT_FALSE(doc.context.jamsShown);
    EXPECT_EQ(view.jamsDue, 0);
    EXPECT_EQ(doc.nextJamExpiry, 0u);
    EXPECT_TRUE(doc.context.trafficJams.empty());
    // Unsaved road edits keep the file unread and the item greyed.
    doc.modified = true;
    EXPECT_EQ(doc.ApplyJams(0), 0);
    EXPECT_FALSE(doc.JamsState().enabled);
    EXPECT_FALSE(doc.context.jamsShown);
}

// A count beyond the file's bytes applies nothing and answers 0.
TEST_F(DocumentJams, ACountBeyondTheFileAppliesNothing) {
    const std::vector<u8> bytes =
        test::JamsFileBytes({{.object = 1425, .forward = 0}}, std::nullopt, 1, 2);
    test::WriteFile(folder.path() / "liechtenstein.jam", std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(doc.ApplyJams(0), 0);
    EXPECT_TRUE(doc.context.trafficJams.empty());
    EXPECT_TRUE(doc.context.jamsShown);
}

// The same mismatch met by three timer runs is one bubble; the Jams command says it in a box.
TEST_F(DocumentJams, AVersionMismatchIsOneBubbleOrABox) {
    // A mismatch is told in a bubble once for the life of the process: each run of this test in
    // one process meets a version of its own.
    static u32 fileVersion = 6;
    ++fileVersion;
    const std::u16string mismatch = platform::Utf8ToUtf16(
        "Loaded map version: 1.0 (" + std::to_string(fileVersion) + ".x required)");
    WriteJams({{.object = 1425, .forward = 0}}, fileVersion);
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(doc.ApplyJams(0), 0);
    const std::vector<platform::Toast> shown = platform::DeviceToasts().Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(platform::ToastBodyLines(shown[0].htmlBody),
              (std::vector<std::u16string>{u"Cannot apply update:", mismatch}));
    std::vector<std::u16string> told;
    platform::SetMessageBoxObserver(
        [&told](std::u16string_view text, u32, i32) { told.emplace_back(text); });
    platform::QueueMessageBoxAnswer(platform::kMessageBoxAnswerOk);
    EXPECT_EQ(doc.ApplyJams(1), 0);
    platform::SetMessageBoxObserver({});
    EXPECT_EQ(told, std::vector<std::u16string>{mismatch});
    EXPECT_FALSE(doc.context.jamsShown);
}

}  // namespace
}  // namespace mv
