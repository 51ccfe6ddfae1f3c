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

// The script line that taps the middle of the rectangle LEFT TOP RIGHT BOTTOM that `in` reads
// next, and what follows it on the line; none when `in` holds no rectangle.
inline std::optional<std::string> TapOnPlace(std::istringstream& in, std::string& rest) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!(in >> left >> top >> right >> bottom)) return std::nullopt;
    std::getline(in >> std::ws, rest);
    return "tap " + std::to_string((left + right) / 2) + " " + std::to_string((top + bottom) / 2) +
           "\n";
}

// The script line that taps the middle of a "popup item LEFT TOP RIGHT BOTTOM "TEXT"" line's
// rectangle, none for a line of another text.
inline std::optional<std::string> TapOnMenuItem(const std::string& line, const std::string& text) {
    std::istringstream in(line);
    std::string popup, item, quoted;
    if (!(in >> popup >> item) || item != "item") return std::nullopt;
    const std::optional<std::string> tap = TapOnPlace(in, quoted);
    if (quoted != "\"" + text + "\"") return std::nullopt;
    return tap;
}

// The script line that taps a "popup scroll down LEFT TOP RIGHT BOTTOM" line's arrow, none for
// another line.
inline std::optional<std::string> TapOnScrollDown(const std::string& line) {
    std::istringstream in(line);
    std::string popup, scroll, down, rest;
    if (!(in >> popup >> scroll >> down) || scroll != "scroll" || down != "down")
        return std::nullopt;
    return TapOnPlace(in, rest);
}

// The taps that go down a path of menu items as a user does, each where the trace of a run that
// opened its menu placed it: the run's last menu is the one the taps before opened, scrolled
// down by taps on its arrow until it shows the item. Paths sharing their start share the runs
// that found it, and no script is run twice.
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
                const std::optional<std::string> taps = TapsInLastMenu(script, text);
                if (!taps) {
                    ADD_FAILURE() << "no item \"" << text << "\" after\n" << script;
                    return std::nullopt;
                }
                known = found_.emplace(walked, *taps).first;
            }
            script += known->second;
        }
        return script;
    }

private:
    // What a menu that a run shows offers: the tap on the item and on its down arrow, and how
    // many of its entries (items, submenus, separators) lie out of sight.
    struct ShownMenu {
        std::optional<std::string> item;
        std::optional<std::string> down;
        int hidden = 0;
    };

    static bool OpensAMenu(const std::string& line) {
        return line.starts_with("popup bar ") || line.starts_with("popup track ");
    }

    // The menus that the run shows from the `opened`th it opens on (from 0): that menu, then
    // the same menu after each scroll.
    static std::vector<ShownMenu> ReadMenus(const std::string& out, std::size_t opened,
                                            const std::string& text) {
        std::vector<ShownMenu> menus;
        std::size_t openings = 0;
        for (const std::string& line : LinesStartingWith(out, "popup ")) {
            if (OpensAMenu(line) && openings++ > opened) break;
            if (openings <= opened) continue;
            if (OpensAMenu(line)) {
                std::istringstream entries(line);
                std::string entry;
                menus.emplace_back();
                for (int words = 0; entries >> entry; ++words)
                    menus.back().hidden += words >= 2 ? 1 : 0;
            } else if (line.starts_with("popup scrolled ")) {
                menus.emplace_back();
            } else if (const std::optional<std::string> down = TapOnScrollDown(line)) {
                menus.back().down = down;
            } else if (line.starts_with("popup item ")) {
                --menus.back().hidden;
                if (!menus.back().item) menus.back().item = TapOnMenuItem(line, text);
            }
        }
        return menus;
    }

    // The taps after `script` that scroll its last menu to the item `text` and tap it. One run
    // shows the menu; when the item lies out of sight, a second taps the down arrow once for
    // each entry out of sight, which scrolls through to the end; taps left over may choose an
    // item there, which only that run sees.
    std::optional<std::string> TapsInLastMenu(const std::string& script, const std::string& text) {
        const std::string& out = Traced(script);
        std::size_t opened = 0;
        for (const std::string& line : LinesStartingWith(out, "popup "))
            opened += OpensAMenu(line) ? 1 : 0;
        if (opened == 0) return std::nullopt;
        const std::vector<ShownMenu> shown = ReadMenus(out, opened - 1, text);
        if (shown.empty()) return std::nullopt;
        if (shown.front().item) return shown.front().item;
        if (!shown.front().down) return std::nullopt;
        std::string arrowTaps;
        for (int i = 0; i < shown.front().hidden; ++i)
            arrowTaps += *shown.front().down;
        const std::vector<ShownMenu> scrolled =
            ReadMenus(Traced(script + arrowTaps), opened - 1, text);
        std::string taps;
        for (std::size_t i = 1; i < scrolled.size(); ++i) {
            taps += *shown.front().down;
            if (scrolled[i].item) return taps + *scrolled[i].item;
            if (!scrolled[i].down) break;
        }
        return std::nullopt;
    }

    const std::string& Traced(const std::string& script) {
        auto known = traces_.find(script);
        if (known == traces_.end()) known = traces_.emplace(script, run_(script)).first;
        return known->second;
    }

    TracedRun run_;
    std::string opening_;
    std::map<std::vector<std::string>, std::string> found_;
    std::map<std::string, std::string> traces_;
};

}  // namespace mv::test
