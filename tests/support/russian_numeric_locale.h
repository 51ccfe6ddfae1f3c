#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace mv::test {

// LC_NUMERIC of "ru_RU.UTF-8", with its decimal comma, for the life of the object. A system
// without that locale gets a numeric-only one made with localedef in a folder of its own; Active
// says whether either took.
class RussianNumericLocale {
public:
    RussianNumericLocale() {
        if (!Take()) {
            std::ofstream(folder_.path() / "source") << "LC_NUMERIC\n"
                                                        "decimal_point \",\"\n"
                                                        "thousands_sep \" \"\n"
                                                        "grouping 3;3\n"
                                                        "END LC_NUMERIC\n";
            // Forced past the categories it leaves out; they are not taken.
            const std::string make = "localedef -c -i '" + (folder_.path() / "source").string() +
                                     "' -f UTF-8 '" + (folder_.path() / kName).string() +
                                     "' >/dev/null 2>&1";
            static_cast<void>(std::system(make.c_str()));
            localePath_.emplace("LOCPATH", folder_.path().string());
            Take();
        }
    }
    ~RussianNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
    RussianNumericLocale(const RussianNumericLocale&) = delete;
    RussianNumericLocale& operator=(const RussianNumericLocale&) = delete;

    bool Active() const { return active_; }

private:
    static constexpr const char* kName = "ru_RU.UTF-8";

    bool Take() {
        active_ = std::setlocale(LC_NUMERIC, kName) != nullptr;
        return active_;
    }

    TempDir folder_;
    std::optional<ScopedEnv> localePath_;
    bool active_ = false;
};

}  // namespace mv::test
