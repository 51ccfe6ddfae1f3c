#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace mv::test {

// Script lines that tap the centres of the controls that the trace's "control" lines give under
// each "layout" line, by menu, then by control name.
inline std::map<std::string, std::map<std::string, std::string>> TappedCentres(
    const std::string& out) {
    std::map<std::string, std::map<std::string, std::string>> centres;
    std::string menu;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() >= 2 && fields[0] == "layout") menu = fields[1];
        if (fields.size() < 8 || fields[0] != "control") continue;
        const int x = (std::stoi(fields[4]) + std::stoi(fields[6])) / 2;
        const int y = (std::stoi(fields[5]) + std::stoi(fields[7])) / 2;
        centres[menu][fields[2]] = "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    return centres;
}

}  // namespace mv::test
