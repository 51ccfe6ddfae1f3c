// What the program's context adds for the shell: busy texts, the posted messages, the redraw
// request and the names of the map's correction files.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/document/road_edits/edit_file_path.h"
#include "app/shell/ui_code_page.h"
#include "app/view/app_context.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"

namespace mv {
namespace {

class ShellContext : public ::testing::Test {
protected:
    ShellContext() : display(platform::MakeHeadlessBackend(), {240, 320}), context(power) {
        context.SetScreenSize(240, 320);
        context.viewWindow = &display.MainWindow();
        display.MainWindow().SetHandler([this](platform::Window&, const platform::Message& m) {
            if (m.kind == platform::MessageKind::kPosted) posted.push_back(m);
        });
    }
    ~ShellContext() override {
        context.viewWindow = nullptr;
        SetUiCodePage(0);
    }
    i32 OpenSampleMap() {
        const std::filesystem::path map = platform::ProgramFolder() / "liechtenstein.qmf";
        return context.OpenDocument(platform::Utf8ToUtf16(map.string()));
    }

    platform::Display display;
    platform::PowerNotifications power;
    AppContext context;
    std::vector<platform::Message> posted;
};

TEST_F(ShellContext, OnlyTheLastBusyTextIsShownAndOnlyOnce) {
    ASSERT_EQ(OpenSampleMap(), 0);
    EXPECT_EQ(context.GetDrawingText(), u"");
    ASSERT_TRUE(context.ZoomIn());
    ASSERT_TRUE(context.ZoomIn());
    ASSERT_TRUE(context.MoveLeft());
    EXPECT_EQ(context.GetDrawingText(), u"Movning Left...");
    EXPECT_EQ(context.GetDrawingText(), u"");

    SetUiCodePage(kRussianCodePage);
    ASSERT_TRUE(context.StepBack());
    EXPECT_EQ(context.GetDrawingText(), u"Шаг назад...");
    EXPECT_EQ(context.GetSeekingText(), u"Поиск маршрута...");
    EXPECT_EQ(context.GetLoadingText(), u"Загрузка...");
}

TEST_F(ShellContext, AFailedMoveLeavesNoBusyText) {
    // Without a map nothing moves.
    EXPECT_FALSE(context.StepBack());
    EXPECT_EQ(context.GetDrawingText(), u"");
}

TEST_F(ShellContext, TheRedrawRequestWaitsForADragButNotForAFullRedraw) {
    ASSERT_EQ(OpenSampleMap(), 0);
    context.scrolling = true;  // a stylus drag is scrolling the map
    display.PumpMessages();
    context.redraw = false;
    context.RequestRedraw(0);
    EXPECT_FALSE(display.MainWindow().IsInvalid());
    context.RequestRedraw(1);
    EXPECT_TRUE(display.MainWindow().IsInvalid());
    EXPECT_TRUE(context.redraw);
}

TEST_F(ShellContext, WorkersReachTheMainWindowByPostedMessages) {
    context.OnPowerResume();
    context.OnGpsDataTimeout();
    // No routing chart: the prompt names none.
    EXPECT_EQ(context.OnSlowMovement(-77), 1);
    display.PumpMessages();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].id, kWmPowerResumed);
    EXPECT_EQ(posted[1].id, kWmGpsTimeout);
    EXPECT_EQ(posted[2].id, kWmAskSendJam);
    EXPECT_EQ(posted[2].wParam, -77);
    EXPECT_EQ(posted[2].lParam, 0);

    // Without a main window nothing is posted, and the prompt still answers 1.
    context.viewWindow = nullptr;
    EXPECT_EQ(context.OnSlowMovement(5), 1);
    display.PumpMessages();
    EXPECT_EQ(posted.size(), 3u);
}

TEST_F(ShellContext, AJamPromptNamesTheRoutingChartByItsLoad) {
    ASSERT_EQ(OpenSampleMap(), 0);
    ASSERT_NE(context.LoadRoutingChart(), nullptr);
    const u32 first = context.RoutingChartGeneration();
    EXPECT_GT(first, 0u);
    context.OnSlowMovement(3);
    // The same map again: its routing chart may come back at the same address, but it is
    // another load.
    ASSERT_EQ(OpenSampleMap(), 0);
    ASSERT_NE(context.LoadRoutingChart(), nullptr);
    context.OnSlowMovement(3);
    display.PumpMessages();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].lParam, first);
    EXPECT_NE(posted[1].lParam, posted[0].lParam);
}

TEST_F(ShellContext, TheUserEditFileIsNamedAfterTheMapsFileName) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "edit.paths";
    std::filesystem::create_directories(folder / "v1.2");
    const std::filesystem::path sample = platform::ProgramFolder() / "liechtenstein.qmf";
    const struct {
        std::string name;
        std::string userEdit;
    } cases[] = {
        {"region.qmf", "region.user.upd"},
        {"region.old.qmf", "region.old.user.upd"},
        {"v1.2/region.qmf", "v1.2/region.user.upd"},
    };
    for (const auto& c : cases) {
        std::filesystem::copy_file(sample, folder / c.name,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16((folder / c.name).string())), 0);
        EXPECT_EQ(context.UserEditPath(), platform::Utf8ToUtf16((folder / c.userEdit).string()));
    }
    EXPECT_NE(context.OpenDocument(platform::Utf8ToUtf16((folder / "missing.qmf").string())), 0);
    EXPECT_EQ(context.UserEditPath(), u"");
}

TEST(EditFilePath, TheLastDotOfTheFileNameCounts) {
    const struct {
        std::u16string_view map;
        std::u16string_view edit;
    } cases[] = {
        {u"/maps/region.qmf", u"/maps/region.prod.upd"},
        {u"region.old.qmf", u"region.old.prod.upd"},
        {u"/maps/v1.2/region", u"/maps/v1.2/region.prod.upd"},
        {u"\\Storage\\v1.2\\region", u"\\Storage\\v1.2\\region.prod.upd"},
        {u"region", u"region.prod.upd"},
        {u"/maps/.qmf", u"/maps/.prod.upd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditFilePath(c.map, u"prod.upd"), c.edit);
}

}  // namespace
}  // namespace mv
