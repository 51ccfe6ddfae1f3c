#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace mv::test {

// The lines of a run's output that start with `word`.
inline std::vector<std::string> LinesStartingWith(const std::string& out, const std::string& word) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(word)) lines.push_back(line);
    }
    return lines;
}

// A run's output without the lines that tell where menu items, menu arrows and dialog controls
// lie, for checks of the lines around them.
inline std::string WithoutPlaces(const std::string& out) {
    std::string kept;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("popup item ") && !line.starts_with("popup scroll ") &&
            !line.starts_with("place ")) {
            kept += line + "\n";
        }
    }
    return kept;
}

}  // namespace mv::test
