#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/dialog_closing.h"
#include "app/edition_program_run.h"
#include "app/traced_controls.h"
#include "support/classic_program_home.h"
#include "support/tapped_menus.h"

namespace mv::test {

// A program folder for both editions, with the current edition on Vaduz at 1 : 5 000.
inline void PrepareBothEditions(const ProgramHomeLinks& home) {
    LinkClassicProgramFiles(home.path());
    WriteFile(home.path() / "maravel.settings",
              "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nShowTraffic=dword:0\n"
              "StartLat=dword:82320199\nStartLon=dword:16598081\nStartScale=dword:5000\n"
              "RecentFile=string:" +
                  home.SampleMap().string() + "\n");
}

// What a user of the edition does to add a bookmark named `name` at a point of the map: the
// point's menu (a tap, in the older edition the stylus held), its item Add Bookmark, the name
// typed (on the current edition's keys) and the bookmarks closed. Learnt from runs in a folder
// of its own.
inline std::string AddBookmarkSteps(bool classic, const std::string& name) {
    const ProgramHomeLinks scratch;
    PrepareBothEditions(scratch);
    const auto run = [&scratch, classic](const std::string& script) {
        return RunEditionTraced(scratch, classic, "C", script);
    };
    MenuTaps menu(run, classic ? "hold 84 152 2000\n" : "tap 0 26\n");
    const std::optional<std::string> added = menu.Taps({"Add Bookmark"});
    if (!added) return "";
    if (classic) return *added + "type " + name + "\nkey Action\n" + kEscapeKey;
    const std::map<std::string, std::string> keys =
        TappedCentres(run(*added + "quit\n"))["alpha-eng-cap"];
    if (!keys.contains("Button_Done")) {
        ADD_FAILURE() << "no keys to name the bookmark";
        return "";
    }
    return *added + MultiTapWord(keys, name) + keys.at("Button_Done") +
           CloseFullScreenDialog(false);
}

}  // namespace mv::test
