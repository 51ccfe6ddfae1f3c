#pragma once

#include <filesystem>
#include <string>

#include "platform/files/program_folder.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv::test {

// Links what maravel-classic needs beside it from the build's program folder into `home`: the
// older sample map and the symbol fonts (the prompts' wave files stay missing).
inline void LinkClassicProgramFiles(const std::filesystem::path& home) {
    for (const auto& entry : std::filesystem::directory_iterator(platform::ProgramFolder())) {
        const std::string name = entry.path().filename().string();
        if (name == "li-classic.qmf" || entry.path().extension() == ".ttf")
            std::filesystem::create_symlink(entry.path(), home / name);
    }
}

// A program folder of a test's own with the older sample map, its fonts and the settings
// given, where maravel-classic runs headless over a script.
class ClassicProgramHome {
public:
    // `settings`: lines of the section "Settings".
    explicit ClassicProgramHome(const std::string& settings) {
        LinkClassicProgramFiles(home_.path());
        WriteFile(SettingsFile(), "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n" + settings);
    }

    std::filesystem::path Folder() const { return home_.path(); }
    std::filesystem::path Map() const { return home_.path() / "li-classic.qmf"; }
    std::filesystem::path SettingsFile() const { return home_.path() / "maravel.settings"; }
    std::string Settings() const { return ReadFile(SettingsFile()); }

    // The command line of the program over `script` under the locale `lang`, traced; the
    // script's end closes it.
    std::string Command(const std::string& script, const std::string& lang = "C") const {
        const std::filesystem::path file = home_.path() / "script";
        WriteFile(file, script);
        return "MARAVEL_HOME=" + ShellQuoted(home_.path()) +
               " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=" + lang +
               " MARAVEL_SCRIPT=" + ShellQuoted(file) + " '" MARAVEL_CLASSIC_PROGRAM "' </dev/null";
    }
    ToolRun Run(const std::string& script, const std::string& lang = "C") const {
        return RunCommand(Command(script, lang));
    }

private:
    TempDir home_;
};

}  // namespace mv::test
