#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace mv::test {

// One case of a test played in a program start that it shares with the cases before and after
// it: its script lines leave the program as a user leaves it after a look (dialogs closed, menus
// dismissed), so that the next case finds what it needs.
struct StepsInTurn {
    std::string steps;
    // Its lines leave nothing for a case after it to work (they end the program or hide what the
    // others tap), so a start ends with it.
    bool closesTheStart = false;
};

// The trace of each case's own lines, in the order of `cases`: the cases that may go on share
// the first start of `run` with the first case that closes a start; each further closing case
// has a start of its own. A case whose lines a start never reached has an empty trace, and what
// the end of the script closes belongs to no case.
inline std::vector<std::string> TracesInTurn(
    const std::function<std::string(const std::string& script)>& run,
    const std::vector<StepsInTurn>& cases) {
    const auto mark = [](std::size_t index) { return "mark case " + std::to_string(index); };
    std::vector<std::string> scripts(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (!cases[i].closesTheStart) scripts.front() += mark(i) + "\n" + cases[i].steps;
    }
    bool firstClosed = false;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (!cases[i].closesTheStart) continue;
        if (firstClosed) scripts.emplace_back();
        scripts.back() += mark(i) + "\n" + cases[i].steps;
        firstClosed = true;
    }
    constexpr const char* kEnd = "mark cases end";
    std::vector<std::string> traces(cases.size());
    for (const std::string& script : scripts) {
        std::istringstream in(run(script + kEnd + "\n"));
        std::string* trace = nullptr;
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("mark case ")) {
                const std::size_t index = std::stoul(line.substr(10));
                trace = index < traces.size() ? &traces[index] : nullptr;
            } else if (line == kEnd) {
                trace = nullptr;
            }
            if (trace != nullptr) *trace += line + "\n";
        }
    }
    return traces;
}

}  // namespace mv::test
