// The main frame: its layout over the work area and full screen, the activation, the jam
// prompts that it shows or drops.
#include "app/shell/main_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/document/maravel_doc.h"
#include "app/resources/command_ids.h"
#include "app/shell/ui_code_page.h"
#include "app/view/map_popup_menu.h"
#include "platform/files/program_folder.h"
#include "platform/widgets/dialogs/message_box.h"
#include "support/device_trace_lines.h"
#include "support/held_context_lock.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

using platform::Rect;
using Buttons = DocumentSettings::Buttons;

std::string Show(const Rect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// A frame made as the start-up makes it, on a screen of its own.
struct FramedScreen {
    explicit FramedScreen(platform::Size screen)
        : display(platform::MakeHeadlessBackend(), screen), frame(display) {
        SetUiCodePage(kEnglishCodePage);
        made = frame.OnCreate();
    }
    Rect Frame() { return frame.FrameWindow().ScreenRect(); }
    Rect Bar() { return frame.CommandBar()->BarWindow().ScreenRect(); }
    Rect View() { return frame.ViewWindow().ScreenRect(); }
    bool TaskBarShown() { return display.TaskBar().IsVisible(); }

    platform::Display display;
    MainFrame frame;
    bool made = false;
};

TEST(MainFrame, LiesOverTheWorkAreaOrTheWholeScreen) {
    const struct {
        platform::Size screen;
        Rect frame;
        Rect bar;
        Rect view;
        Rect fullView;
    } cases[] = {
        {{240, 320}, {0, 26, 240, 320}, {0, 294, 240, 320}, {0, 26, 240, 294}, {0, 0, 240, 320}},
        {{480, 640}, {0, 52, 480, 640}, {0, 588, 480, 640}, {0, 52, 480, 588}, {0, 0, 480, 640}},
        {{320, 240}, {0, 26, 320, 240}, {0, 214, 320, 240}, {0, 26, 320, 214}, {0, 0, 320, 240}},
    };
    for (const auto& c : cases) {
        FramedScreen s(c.screen);
        const std::string screen =
            std::to_string(c.screen.cx) + "x" + std::to_string(c.screen.cy) + " ";
        ASSERT_TRUE(s.made);
        const auto expect = [&](const Rect& frame, const Rect& bar, const Rect& view, bool taskBar,
                                const std::string& when) {
            EXPECT_EQ(s.Frame(), frame) << screen << when << Show(s.Frame());
            EXPECT_EQ(s.Bar(), bar) << screen << when << Show(s.Bar());
            EXPECT_EQ(s.View(), view) << screen << when << Show(s.View());
            EXPECT_EQ(s.TaskBarShown(), taskBar) << screen << when;
        };
        expect(c.frame, c.bar, c.view, true, "at start");
        const Rect flatBar{0, c.screen.cy, c.screen.cx, c.screen.cy};
        for (const bool repaint : {true, false}) {
            s.frame.SetFullScreen(true, repaint);
            EXPECT_TRUE(s.frame.IsFullScreen());
            expect(Rect{0, 0, c.screen.cx, c.screen.cy}, flatBar, c.fullView, false, "full");
            s.frame.SetFullScreen(true, repaint);
            expect(Rect{0, 0, c.screen.cx, c.screen.cy}, flatBar, c.fullView, false, "again");
            s.frame.SetFullScreen(false, repaint);
            EXPECT_FALSE(s.frame.IsFullScreen());
            expect(c.frame, c.bar, c.view, true, "back");
        }
    }
}

TEST(MainFrame, TakesTheSmallToolbarOnSmallScreensAndTheLargeOneBeyond) {
    const struct {
        platform::Size screen;
        i32 firstButtonX;
        i32 buttonY;
    } cases[] = {{{240, 320}, 68, 307}, {{480, 640}, 132, 614}, {{400, 300}, 68, 287}};
    for (const auto& c : cases) {
        FramedScreen s(c.screen);
        const Rect zoomIn = s.frame.CommandBar()->Bar().ButtonRect(kCommandZoomIn).value();
        EXPECT_EQ((zoomIn.left + zoomIn.right) / 2, c.firstButtonX) << c.screen.cx;
        EXPECT_EQ((zoomIn.top + zoomIn.bottom) / 2, c.buttonY) << c.screen.cx;
        EXPECT_EQ(s.frame.CommandBar()->Bar().ToolTips().size(), 6u);
    }
}

TEST(MainFrame, SpeaksRussianUnderItsCodePage) {
    platform::Display display(platform::MakeHeadlessBackend(), {240, 320});
    MainFrame frame(display);
    SetUiCodePage(kRussianCodePage);
    ASSERT_TRUE(frame.OnCreate());
    EXPECT_EQ(frame.CommandBar()->Bar().ToolTips().front(), u"Увеличить");
    EXPECT_EQ(frame.CommandBar()->Bar().MenuBar().Item(0).text, u"Меню");
    EXPECT_EQ(frame.FrameWindow().Text(), u"Maravel");
    SetUiCodePage(kEnglishCodePage);
}

// The map menu opened at the view's corner takes the keys until it closes; its choice comes
// back as a command.
TEST(MainFrame, ATrackedMenuPostsWhatIsChosen) {
    FramedScreen s({240, 320});
    std::vector<u32> commands;
    s.frame.FrameWindow().SetHandler([&](platform::Window&, const platform::Message& m) {
        if (m.kind == platform::MessageKind::kPosted && m.id == platform::kWmCommand)
            commands.push_back(static_cast<u32>(m.wParam));
    });
    const test::DeviceTraceLines trace;
    s.frame.TrackPopupMenu(MapPopupMenu({}), {0, 26}, {});
    ASSERT_FALSE(trace.lines.empty());
    EXPECT_TRUE(trace.lines[0].starts_with("popup track 32776 32808~ >")) << trace.lines[0];
    EXPECT_EQ(
        std::ranges::count_if(
            trace.lines, [](const std::string& line) { return line.starts_with("popup track"); }),
        1);
    const auto press = [&s](u32 key) {
        s.display.InjectInput({.kind = platform::MessageKind::kKeyDown, .key = key});
        s.display.PumpMessages();
    };
    // Orient to North is greyed: Enter on it does nothing.
    press(platform::key::kDown);
    press(platform::key::kDown);
    press(platform::key::kEnter);
    EXPECT_TRUE(commands.empty());
    press(platform::key::kUp);
    press(platform::key::kEnter);
    s.display.PumpMessages();
    EXPECT_EQ(commands, std::vector<u32>{kCommandOverview});
    // Closed, the menu leaves the keys to the map.
    EXPECT_EQ(s.display.Focus(), &s.frame.ViewWindow());
}

// A frame with its document, as the program has them.
struct FramedDocument : FramedScreen {
    FramedDocument() : FramedScreen({240, 320}) {}
    MaravelDoc doc;
};

TEST(MainFrame, ActivationTakesAndGivesBackTheHardwareButtons) {
    const struct {
        Buttons before;
        bool active;
        // MARAVEL_GX=fail: the device refuses the buttons.
        bool refused;
        Buttons after;
    } cases[] = {
        {Buttons::kRequested, true, false, Buttons::kTaken},
        {Buttons::kRequested, true, true, Buttons::kRequested},
        {Buttons::kNotRequested, true, false, Buttons::kNotRequested},
        {Buttons::kTaken, true, false, Buttons::kTaken},
        {Buttons::kRequested, false, false, Buttons::kRequested},
        {Buttons::kNotRequested, false, false, Buttons::kNotRequested},
    };
    for (const auto& c : cases) {
        const test::ScopedEnv gx("MARAVEL_GX",
                                 c.refused ? std::optional<std::string>("fail") : std::nullopt);
        FramedDocument f;
        f.doc.settings.hardwareButtons = c.before;
        f.frame.OnActivate(c.active);
        EXPECT_EQ(f.doc.settings.hardwareButtons, c.after)
            << static_cast<int>(c.before) << (c.active ? " activated" : " deactivated")
            << (c.refused ? " refused" : "");
    }
    // Taken, then given back as the frame goes to the background.
    FramedDocument f;
    f.doc.settings.hardwareButtons = Buttons::kRequested;
    f.frame.OnActivate(true);
    f.frame.OnActivate(false);
    EXPECT_EQ(f.doc.settings.hardwareButtons, Buttons::kRequested);
    // Buttons the device no longer counts as ours stay marked taken.
    f.doc.settings.hardwareButtons = Buttons::kTaken;
    f.frame.OnActivate(false);
    EXPECT_EQ(f.doc.settings.hardwareButtons, Buttons::kTaken);
}

TEST(MainFrame, ActivatedInFullScreenItPutsTheShellsBarsAwayAgain) {
    FramedDocument f;
    f.frame.SetFullScreen(true, true);
    // The shell showed its task bar as it activated the program.
    f.display.TaskBar().Show(true);
    f.frame.OnActivate(true);
    EXPECT_TRUE(f.frame.IsFullScreen());
    EXPECT_FALSE(f.TaskBarShown());
    EXPECT_EQ(f.Frame(), (Rect{0, 0, 240, 320}));
}

TEST(JamPrompt, ShowsOnlyForTheRoutingChartLoadedNowWhenNothingElseIsUp) {
    const JamPromptCircumstances shown{.document = true, .edge = 7, .chart = 3, .loadedChart = 3};
    EXPECT_TRUE(ShowsJamPrompt(shown));
    const struct {
        const char* why;
        JamPromptCircumstances c;
    } dropped[] = {
        {"the dialog is up",
         {.dialogOpen = true, .document = true, .edge = 7, .chart = 3, .loadedChart = 3}},
        {"a command runs",
         {.routingCommand = true, .document = true, .edge = 7, .chart = 3, .loadedChart = 3}},
        {"no document", {.document = false, .edge = 7, .chart = 3, .loadedChart = 3}},
        {"no edge", {.document = true, .edge = 0, .chart = 3, .loadedChart = 3}},
        {"no chart", {.document = true, .edge = 7, .chart = 0, .loadedChart = 0}},
        {"the map was switched", {.document = true, .edge = 7, .chart = 3, .loadedChart = 4}},
        {"no routing chart now", {.document = true, .edge = 7, .chart = 3, .loadedChart = 0}},
    };
    for (const auto& d : dropped)
        EXPECT_FALSE(ShowsJamPrompt(d.c)) << d.why;
}

// On the sample map with its routing chart loaded.
struct JamPromptOnTheSampleMap : FramedDocument {
    JamPromptOnTheSampleMap() {
        opened = doc.Open(platform::ProgramFolder() / "liechtenstein.qmf", 240, 268) == 0 &&
                 doc.context.LoadRoutingChart() != nullptr;
        chart = doc.context.RoutingChartGeneration();
        frame.SetJamDialog([this](i64 edge) {
            asked.push_back(edge);
            // A prompt that comes while the dialog is up is dropped, not queued.
            frame.OnAskSendJam(edge + 1, chart);
            return answer;
        });
    }
    std::size_t Transits() {
        const test::HeldContextLock held(doc.context.TransitsLock());
        return doc.context.navigation.edgeTransits.size();
    }

    bool opened = false;
    i64 chart = 0;
    i32 answer = platform::kMessageBoxAnswerNo;
    std::vector<i64> asked;
};

TEST(JamPrompt, AsksOncePerPromptAndReportsTheJamOnYes) {
    JamPromptOnTheSampleMap m;
    ASSERT_TRUE(m.opened);
    m.frame.OnAskSendJam(12, m.chart - 1);
    EXPECT_TRUE(m.asked.empty()) << "posted for a chart loaded before";
    {
        const MainFrame::CommandRouting routing(m.frame);
        m.frame.OnAskSendJam(12, m.chart);
    }
    EXPECT_TRUE(m.asked.empty()) << "a command was running";
    m.frame.OnAskSendJam(12, m.chart);
    EXPECT_EQ(m.asked, std::vector<i64>{12});
    EXPECT_EQ(m.Transits(), 0u) << "answered No";
    m.answer = platform::kMessageBoxAnswerYes;
    m.frame.OnAskSendJam(13, m.chart);
    EXPECT_EQ(m.asked, (std::vector<i64>{12, 13}));
    EXPECT_GT(m.Transits(), 0u);
}

TEST(JamPrompt, LeavesFullScreenForTheDialogWhereTheSystemAsksIt) {
    for (const bool restores : {true, false}) {
        JamPromptOnTheSampleMap m;
        ASSERT_TRUE(m.opened);
        m.doc.restoreFullScreen = restores;
        m.frame.SetFullScreen(true, true);
        std::optional<bool> fullDuringDialog;
        m.frame.SetJamDialog([&](i64) {
            fullDuringDialog = m.frame.IsFullScreen();
            return platform::kMessageBoxAnswerNo;
        });
        m.frame.OnAskSendJam(12, m.chart);
        EXPECT_EQ(fullDuringDialog, !restores);
        EXPECT_TRUE(m.frame.IsFullScreen());
    }
}

}  // namespace
}  // namespace mv
