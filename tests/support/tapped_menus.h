#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/output_lines.h"

namespace mv::test {

// The trace of a program run over a script.
using TracedRun = std::function<std::string(const std::string& script)>;

// The script line that taps the middle of a "popup item LEFT TOP RIGHT BOTTOM "TEXT"" line's
// rectangle, none for a line of another text.
inline std::optional<std::string> TapOnMenuItem(const std::string& line, const std::string& text) {
    std::istringstream in(line);
    std::string popup, item;
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!(in >> popup >> item >> left >> top >> right >> bottom)) return std::nullopt;
    std::string quoted;
    std::getline(in >> std::ws, quoted);
    if (quoted != "\"" + text + "\"") return std::nullopt;
    return "tap " + std::to_string((left + right) / 2) + " " + std::to_string((top + bottom) / 2) +
           "\n";
}

// The taps that go down a path of menu items as a user does, each where the trace of a run that
// opened its menu placed it: the run's last menu is the one the taps before opened. Paths
// sharing their start share the runs that found it.
class MenuTaps {
public:
    // `opening`: the script lines that open the first menu of every path.
    MenuTaps(TracedRun run, std::string opening) : run_(std::move(run)), opening_(opening) {}

    // The script lines from the opening to the tap on the path's last item; none, with a
    // failure, when a menu opened on the way lacks the next item.
    std::optional<std::string> Taps(const std::vector<std::string>& path) {
        std::string script = opening_;
        std::vector<std::string> walked;
        for (const std::string& text : path) {
            walked.push_back(text);
            auto known = found_.find(walked);
            if (known == found_.end()) {
                const std::optional<std::string> tap = TapInLastMenu(run_(script), text);
                if (!tap) {
                    ADD_FAILURE() << "no item \"" << text << "\" after\n" << script;
                    return std::nullopt;
                }
                known = found_.emplace(walked, *tap).first;
            }
            script += known->second;
        }
        return script;
    }

private:
    static std::optional<std::string> TapInLastMenu(const std::string& out,
                                                    const std::string& text) {
        std::optional<std::string> tap;
        for (const std::string& line : LinesStartingWith(out, "popup ")) {
            if (!line.starts_with("popup item ")) {
                tap.reset();
                continue;
            }
            if (!tap) tap = TapOnMenuItem(line, text);
        }
        return tap;
    }

    TracedRun run_;
    std::string opening_;
    std::map<std::vector<std::string>, std::string> found_;
};

}  // namespace mv::test
