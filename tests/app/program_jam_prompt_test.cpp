// A vehicle crawling along a road on the running program is offered a jam report.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_contents.h"
#include "support/tapped_places.h"

namespace mv {
namespace {

// From Schulgass onto Reberastrasse at 1.728 km/h (0.48 m/s): 20 m on the first road, then 170 m
// on the second, where the road is matched once the vehicle has left the first road's tolerance
// behind; from there 60 m take 125 s.
std::string CrawlingDrive(const test::ProgramHomeLinks& home) {
    const test::ToolRun made = test::RunCommand(
        std::string("'") + MARAVEL_MVTOOL + "' nmeagen '" + home.SampleMap().string() +
        "' --from 47.165517,9.510383 --to 47.163940,9.510328 --speed 1.728");
    EXPECT_EQ(made.status, 0) << made.out;
    const std::string nmea = (home.path() / "crawl.nmea").string();
    test::WriteFile(nmea, made.out);
    return nmea;
}

// The program on the crawl, with `script` after the GPS is switched on.
test::ToolRun Crawl(const std::string& script) {
    const test::ProgramHomeLinks home;
    const std::string nmea = CrawlingDrive(home);
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nCOMport=dword:1\n"
                    "SendTrafficPeriod=dword:1\nJamSuspicion=dword:1\n");
    test::WriteFile(home.path() / "script", "command 32799\n" + script);
    return test::RunProgram(home,
                            "LANG=C SDL_AUDIODRIVER=dummy MARAVEL_TRACE=1 MARAVEL_NMEA='" + nmea +
                                "' MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
                            "'" + home.SampleMap().string() + "' 2>&1");
}

// The lines of a run's trace that start with one of `words`.
std::vector<std::string> LinesOf(const std::string& out, const std::vector<std::string>& words) {
    std::vector<std::string> lines;
    for (const std::string& line : test::LinesStartingWith(out, "")) {
        for (const std::string& word : words) {
            if (line.starts_with(word)) {
                lines.push_back(line);
                break;
            }
        }
    }
    return lines;
}

// The seconds of the crawl before the vehicle has crawled long enough: the drive is replayed in
// step with the script's clock, so the prompt comes in the second after them.
constexpr int kSecondsBeforePrompt = 258;

TEST(ProgramJamPrompt, WithoutAnAnswerTheDialogCountsTwentyOneSecondsDownAndReportsNothing) {
    std::string seconds;
    for (int i = 0; i < kSecondsBeforePrompt + 30; ++i)
        seconds += "wait 1000\nmark second\n";
    const test::ToolRun run = Crawl(seconds);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> lines =
        LinesOf(run.out, {"post 1025", "dialog 103", "beep", "progress", "mark", "jam report"});
    const auto post = std::ranges::find_if(
        lines, [](const std::string& line) { return line.starts_with("post 1025 "); });
    ASSERT_NE(post, lines.end()) << run.out;
    EXPECT_EQ(post - lines.begin(), kSecondsBeforePrompt) << "seconds of the crawl before it";
    EXPECT_FALSE(post->starts_with("post 1025 0 "));
    // The dialog opens within a second of the script, which it plays on: each second after the
    // opening fills the bar a step, and the 21st ends the dialog.
    std::vector<std::string> expected{*post, "dialog 103 open \"Send Jam?\"",
                                      "dialog 103 text 1087 \"Send traffic jam notification?\"",
                                      "mark second"};
    for (int tick = 1; tick <= 21; ++tick) {
        if (tick == 1) expected.emplace_back("beep 32");
        expected.emplace_back(tick <= 20 ? "progress 1085 " + std::to_string(tick)
                                         : "dialog 103 end 2");
        expected.emplace_back("mark second");
    }
    const std::vector<std::string> shown(
        post, post + static_cast<std::ptrdiff_t>(
                         std::min(expected.size(), static_cast<std::size_t>(lines.end() - post))));
    EXPECT_EQ(shown, expected) << run.out;
    EXPECT_EQ(LinesOf(run.out, {"jam report"}), std::vector<std::string>{});
}

// Yes, tapped where the trace placed it, reports the jam on that road and wakes the traffic
// worker; No drops it.
TEST(ProgramJamPrompt, YesTappedReportsTheJamOnThatRoadAndNoDropsIt) {
    const std::string opened =
        "wait " + std::to_string((kSecondsBeforePrompt + 1) * 1000) + "\nwait 2000\n";
    const std::string out = Crawl(opened).out;
    const std::optional<std::string> yes = test::TapOnPlace(out, 103, 1086);
    const std::optional<std::string> no = test::TapOnPlace(out, 103, 1084);
    ASSERT_TRUE(yes && no) << out;

    const test::ToolRun reported = Crawl(opened + *yes + "wait 1000\n");
    ASSERT_EQ(reported.status, 0) << reported.out;
    const std::vector<std::string> lines =
        LinesOf(reported.out, {"post 1025", "dialog 103 end", "jam report", "traffic wake"});
    ASSERT_EQ(lines.size(), 4u) << reported.out;
    const std::string posted = lines[0].substr(std::string("post 1025 ").size());
    EXPECT_EQ(lines[1], "dialog 103 end 6");
    EXPECT_EQ(lines[2], "jam report " + posted.substr(0, posted.find(' ')));
    EXPECT_EQ(lines[3], "traffic wake");

    const test::ToolRun dropped = Crawl(opened + *no + "wait 1000\n");
    ASSERT_EQ(dropped.status, 0) << dropped.out;
    EXPECT_EQ(LinesOf(dropped.out, {"dialog 103 end", "jam report"}),
              std::vector<std::string>{"dialog 103 end 7"})
        << dropped.out;
}

}  // namespace
}  // namespace mv
