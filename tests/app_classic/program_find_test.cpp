// maravel-classic's Find from outside: the command and the dialog worked by the script on the
// sample map zoom to a street, mark one of its houses, a place of the map's own list and a peak of
// the list beside the map, as `mvtool-classic find` answers for the same choices.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

// The lines of `text` that begin with one of `prefixes`, in order.
std::vector<std::string> LinesBeginning(const std::string& text,
                                        const std::vector<std::string>& prefixes) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        for (const std::string& prefix : prefixes) {
            if (line.starts_with(prefix)) {
                lines.push_back(line);
                break;
            }
        }
    }
    return lines;
}

// The words of `line`, split at blanks.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The scale a "view" trace line names.
double ViewScale(const std::string& line) {
    const std::size_t at = line.find(" scale ");
    return at == std::string::npos ? 0.0 : std::stod(line.substr(at + 7));
}

// A home of its own with the sample map, its list of peaks beside it and its symbol fonts, in
// which the program runs a script.
struct FindHome {
    FindHome() {
        test::LinkClassicProgramFiles(home.path());
        std::filesystem::create_symlink(platform::ProgramFolder() / "li-classic.peaks.txt",
                                        home.path() / "li-classic.peaks.txt");
    }
    // maravel-classic headless on the map, traced, playing `script`.
    test::ToolRun Run(const std::string& script) const {
        test::WriteFile(home.path() / "script", script);
        return test::RunCommand("MARAVEL_HOME=" + test::ShellQuoted(home.path()) +
                                " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=C MARAVEL_SCRIPT=" +
                                test::ShellQuoted(home.path() / "script") +
                                " '" MARAVEL_CLASSIC_PROGRAM "' " + test::ShellQuoted(map) +
                                " </dev/null 2>&1");
    }

    test::TempDir home;
    std::filesystem::path map = home.path() / "li-classic.qmf";
};

TEST(ClassicProgramFind, ZoomsToAStreetAndMarksAHouseAndAListPlaceAsTheToolAnswers) {
    const FindHome find;
    const std::filesystem::path& map = find.map;
    // The street; then its house 32 (Find opens on the street it found last); then a place of
    // the map's list "Places".
    const test::ToolRun run = find.Run(
        "command 32802\nchoose 1003 street\nset 1002 Städtle\nchoose 1020 Highlight\n"
        "command 32802\ndrop 1019\nchoose 1019 32\nchoose 1020 Highlight\n"
        "command 32802\nchoose 1003 Places\nset 1002 Vaduz\nchoose 1020 Highlight\n"
        "command 32802\nchoose 1003 Peaks\nset 1002 Falknis\nchoose 1020 Highlight\n");
    ASSERT_EQ(run.status, 0) << run.out;

    std::string answered;
    for (const char* choice : {"--kind street Städtle", "--kind street Städtle --house 1",
                               "--kind Places Vaduz", "--kind Peaks Falknis"}) {
        const test::ToolRun tool =
            test::RunCommand("LANG=C '" MARAVEL_MVTOOL_CLASSIC "' find " + test::ShellQuoted(map) +
                             " " + choice + " 2>&1");
        ASSERT_EQ(tool.status, 0) << choice << "\n" << tool.out;
        answered += tool.out;
    }
    EXPECT_EQ(LinesBeginning(run.out, {"mark ", "find "}),
              LinesBeginning(answered, {"mark ", "find "}))
        << run.out;
    // The street is two objects, marked both times it is highlighted.
    EXPECT_EQ(LinesBeginning(run.out, {"objectmark "}).size(), 4u) << run.out;
    EXPECT_EQ(LinesBeginning(answered, {"objectmarks "}),
              (std::vector<std::string>{"objectmarks 2", "objectmarks 2"}));

    // The view zooms in to the street's extent, then only moves to the house and the places.
    const std::vector<std::string> frames = LinesBeginning(run.out, {"view ", "find "});
    ASSERT_GE(frames.size(), 7u) << run.out;
    ASSERT_TRUE(frames[0].starts_with("view ")) << run.out;
    ASSERT_TRUE(frames[1].starts_with("find 1 ")) << run.out;
    ASSERT_TRUE(frames[2].starts_with("view ")) << run.out;
    EXPECT_LT(ViewScale(frames[2]), ViewScale(frames[0]) / 10.0) << run.out;
    EXPECT_EQ(ViewScale(frames.back()), ViewScale(frames[2])) << run.out;
}

TEST(ClassicProgramFind, SetAsStartThenSetAsFinishMakesTheToolsRoute) {
    const FindHome find;
    const std::filesystem::path& map = find.map;
    const test::ToolRun run = find.Run(
        "command 32802\nchoose 1003 Places\nset 1002 Vaduz\nchoose 1020 Set as Start\n"
        "command 32802\nchoose 1003 Places\nset 1002 Schaan\n"
        "choose 1020 Set as Finish\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> answers = LinesBeginning(run.out, {"find ", "route "});
    ASSERT_EQ(answers.size(), 3u) << run.out;
    ASSERT_TRUE(answers[0].starts_with("find 3 ")) << run.out;
    ASSERT_TRUE(answers[1].starts_with("find 4 ")) << run.out;
    const std::vector<std::string> start = Words(answers[0]);
    const std::vector<std::string> finish = Words(answers[1]);
    const std::string from = start[2] + "," + start[3];
    const std::string to = finish[2] + "," + finish[3];
    // The route is sought as the finish is set, from the start the first run set.
    const test::ToolRun tool =
        test::RunCommand("'" MARAVEL_MVTOOL_CLASSIC "' route " + test::ShellQuoted(map) +
                         " --from " + from + " --to " + to + " 2>&1");
    ASSERT_EQ(tool.status, 0) << tool.out;
    // "route length_m M steps S"
    const std::vector<std::string> route = Words(tool.out);
    ASSERT_EQ(route.size(), 5u) << tool.out;
    EXPECT_EQ(answers[2], "route found steps " + route[4] + " length " + route[2]) << run.out;
}

}  // namespace
}  // namespace mv
