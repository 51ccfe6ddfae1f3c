#pragma once

#include <filesystem>
#include <string>

#include "platform/files/program_folder.h"
#include "support/temp_dir.h"

namespace mv::test {

// A program folder of a test's own for runs of the program: what the program ships with (its
// font file, language packs, voice prompts and the sample map) is linked in from the build's, so
// that what a run writes beside the program (settings, logs, bookmarks) stays in this folder.
class ProgramHomeLinks {
public:
    ProgramHomeLinks() {
        for (const char* name : {"system.mvf", "LangPack", "Voice", "liechtenstein.qmf"}) {
            std::filesystem::create_symlink(platform::ProgramFolder() / name, path() / name);
        }
    }

    const std::filesystem::path& path() const { return folder_.path(); }
    // The variable that makes it the program folder of a command line.
    std::string Variable() const { return "MARAVEL_HOME='" + path().string() + "'"; }
    std::filesystem::path SampleMap() const { return path() / "liechtenstein.qmf"; }

private:
    TempDir folder_;
};

}  // namespace mv::test
