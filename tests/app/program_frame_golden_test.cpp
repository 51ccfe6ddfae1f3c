// The program's screens as the user sees them, compared with their golden images: the frame
// on the sample map, its menu open at View, the About box and a message box, in English and in
// Russian, on a small screen and on a large one at 192 dots per inch.
#include <gtest/gtest.h>

#include <string>

#include "app/program_run.h"
#include "support/file_contents.h"
#include "support/golden_image.h"

namespace mv {
namespace {

TEST(ProgramFrameGolden, TheFrameItsMenuTheAboutBoxAndAMessageBoxLookAsTheyDid) {
    const struct {
        const char* screen;
        const char* dpi;
        const char* lang;
        std::string menu;
        std::string view;
        std::string about;
        std::string name;
    } cases[] = {
        {"240x320", "96", "C", "Menu", "View", "About...", "frame_240x320_en"},
        {"240x320", "96", "ru_RU.UTF-8", "Меню", "Вид", "О программе...", "frame_240x320_ru"},
        {"480x640", "192", "C", "Menu", "View", "About...", "frame_480x640_en"},
        {"480x640", "192", "ru_RU.UTF-8", "Меню", "Вид", "О программе...", "frame_480x640_ru"},
    };
    for (const auto& c : cases) {
        const test::ProgramHomeLinks home;
        const auto shot = [&home](const char* what) {
            return (home.path() / (std::string(what) + ".png")).string();
        };
        // The receiver's port cannot be opened: the GPS command says so in a box. The touch
        // buttons are hidden: their own images show them.
        test::WriteFile(home.path() / "maravel.settings",
                        "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nCOMport=dword:1\n"
                        "TouchButtons=dword:1\n");
        test::WriteFile(home.path() / "script",
                        "wait 100\nshot " + shot("frame") + "\nmenu " + c.menu + "/" + c.view +
                            "\nshot " + shot("menu") + "\nmenu " + c.menu + "/" + c.about +
                            "\nshot " + shot("about") + "\npress 1\nanswer wait\ncommand 32799\n" +
                            "shot " + shot("box") + "\npress 1\n");
        const test::ToolRun run = test::RunProgram(
            home,
            std::string("LANG=") + c.lang + " MARAVEL_SCREEN=" + c.screen +
                " MARAVEL_DPI=" + c.dpi + " MARAVEL_COM1=" + (home.path() / "no-port").string() +
                " MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
            "'" + home.SampleMap().string() + "' 2>&1");
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out;
        for (const char* what : {"frame", "menu", "about", "box"}) {
            const std::string name =
                c.name + (std::string(what) == "frame" ? "" : std::string("_") + what);
            EXPECT_TRUE(test::MatchesGoldenFile(shot(what), MARAVEL_GOLDEN_DIR, name));
        }
    }
}

}  // namespace
}  // namespace mv
