#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/golden_image.h"

namespace mv::test {

// A control as a trace's "control" line gives it, with the menu of the "layout" line above it.
struct TracedControl {
    std::string menu;
    std::string name;
    std::string text;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Every control of the trace's layouts, in the order traced.
inline std::vector<TracedControl> TracedControls(const std::string& out) {
    std::vector<TracedControl> controls;
    std::string menu;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() >= 2 && fields[0] == "layout") menu = fields[1];
        if (fields.size() < 8 || fields[0] != "control") continue;
        controls.push_back(TracedControl{menu, fields[2], fields.size() > 8 ? fields[8] : "",
                                         std::stoi(fields[4]), std::stoi(fields[5]),
                                         std::stoi(fields[6]), std::stoi(fields[7])});
    }
    return controls;
}

// How many rows of `control` the caption's ink spans, from its first such row to its last: a pixel
// unlike most of its row is ink. The caption's insets and the sides a focus frame runs down are
// left out.
inline i32 CaptionInkRows(const RgbImage& image, const TracedControl& control) {
    const i32 side = (control.right - control.left) / 16 + 2;
    const i32 left = std::max(control.left + std::max(side, 4), 0);
    const i32 right = std::min(control.right - std::max(side, 4), image.width);
    i32 first = -1;
    i32 last = -1;
    for (i32 y = std::max(control.top + 5, 0); y < std::min(control.bottom - 5, image.height);
         ++y) {
        std::map<u32, i32> colours;
        const auto at = [&](i32 x) {
            const u8* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
            return u32{p[0]} << 16 | u32{p[1]} << 8 | p[2];
        };
        for (i32 x = left; x < right; ++x)
            ++colours[at(x)];
        const u32 face =
            std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
            })->first;
        for (i32 x = left; x < right; ++x) {
            if (at(x) == face) continue;
            if (first < 0) first = y;
            last = y;
            break;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// Script lines that tap the centres of the controls that the trace's "control" lines give under
// each "layout" line, by menu, then by control name.
inline std::map<std::string, std::map<std::string, std::string>> TappedCentres(
    const std::string& out) {
    std::map<std::string, std::map<std::string, std::string>> centres;
    for (const TracedControl& control : TracedControls(out)) {
        const int x = (control.left + control.right) / 2;
        const int y = (control.top + control.bottom) / 2;
        centres[control.menu][control.name] =
            "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    return centres;
}

// Types `word` by multi-tap on the letter keys (named by their digit and letters, or by the blank
// before its digit) of `keys`, a menu's taps as TappedCentres gives them: each letter's key as
// many times as the letter stands in its name, then the wait that commits it. The small letters'
// keys sit where the capitals' do.
inline std::string MultiTapWord(const std::map<std::string, std::string>& keys,
                                const std::string& word) {
    std::string taps;
    for (const char letter : word) {
        const char capital = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        const auto key = std::find_if(keys.begin(), keys.end(), [capital](const auto& k) {
            return !k.first.empty() &&
                   (k.first[0] == ' ' || std::isdigit(static_cast<unsigned char>(k.first[0]))) &&
                   k.first.find(capital) != std::string::npos;
        });
        if (key == keys.end()) {
            ADD_FAILURE() << "no key for " << letter;
            return taps;
        }
        for (std::size_t i = 0; i <= key->first.find(capital); ++i)
            taps += key->second;
        taps += "wait 1000\n";
    }
    return taps;
}

}  // namespace mv::test
