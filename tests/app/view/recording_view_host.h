#pragma once

#include <string>
#include <vector>

#include "app/view/view_input_host.h"

namespace mv::test {

// A view that records, as short words, every call the stylus and key handling make of it, and
// answers with what a test sets.
class RecordingViewHost : public ViewInputHost {
public:
    std::vector<std::string> calls;

    // What it answers.
    platform::Rect client{0, 0, 240, 320};
    u32 touchButtons = 252;
    i32 side = 53;
    bool stylusSelect = false;
    i32 rubberBandMinimum = 3;
    bool noTurnPending = false;
    KeyCodes keys{.commands = {0xC1, 0xC2, 0xC3, 0xC4}, .joystick = {13, 37, 38, 39, 40}};
    bool stylusUpChanges = false;
    // Previews beyond this many steps are refused.
    u32 previewLimit = 100;
    bool zoomChanges = true;
    f64 scale = 10000.0;
    bool scrolling = false;
    IntPoint scrollOffset;
    bool menuMode = false;
    // EndScroll(0, 0) without a scroll toggles the menu mode, as the action key does.
    bool actionKeyTogglesMenuMode = true;
    bool followedWithSignal = false;

    std::string Calls() const {
        std::string all;
        for (const std::string& call : calls)
            all += (all.empty() ? "" : " ") + call;
        return all;
    }
    void Clear() { calls.clear(); }

    platform::Rect ClientRect() override { return client; }
    u32 TouchButtons() override { return touchButtons; }
    i32 TapZoneSide() override { return side; }
    bool StylusSelect() override { return stylusSelect; }
    i32 RubberBandMinimum() override { return rubberBandMinimum; }
    bool NoTurnPending() override { return noTurnPending; }
    CommandKeyCodes KeyTable() override { return CommandKeyCodes(keys); }
    void SetTimer(u32 id, u32 ms) override { Say("timer", id, ms); }
    void KillTimer(u32 id) override { Say("kill", id); }
    void StylusDown(i32 x, i32 y) override { Say("down", x, y); }
    void StylusMove(i32 x, i32 y) override { Say("move", x, y); }
    bool StylusUp(i32 x, i32 y) override {
        Say("up", x, y);
        return stylusUpChanges;
    }
    void SetStylusPan(bool on) override { Say("pan", on ? 1 : 0); }
    void EndRubberBand(i32 x, i32 y) override { Say("endband", x, y); }
    bool PreviewZoom(f64 factor) override {
        calls.push_back("preview " + std::to_string(factor));
        return ++previews <= previewLimit;
    }
    bool ZoomIn() override { return Said("zoomin", zoomChanges); }
    bool ZoomOut() override { return Said("zoomout", zoomChanges); }
    bool StepBack() override { return Said("stepback", true); }
    f64 GetScale() override { return scale; }
    bool SetScale(f64 s) override {
        calls.push_back("scale " + std::to_string(s));
        scale = s;
        return true;
    }
    bool MoveToScreenPoint(i32 x, i32 y) override {
        Say("moveto", x, y);
        return true;
    }
    ViewRect ViewRectangle() override { return {0, 0, 240, 320}; }
    void LeaveBusyText(StringPair text) override { Say("busy", text.english); }
    void RequestRedraw() override { calls.push_back("redraw"); }
    // A step of (0, 0) starts a press: it moves nothing and asks for no redraw. Nor does a step
    // in menu mode, which moves the cross-hair drawn over the map.
    i32 ScrollStep(i32 dx, i32 dy) override {
        Say("step", dx, dy);
        if (dx == 0 && dy == 0) return 0;
        scrolling = true;
        scrollOffset.x += dx;
        scrollOffset.y += dy;
        return menuMode ? 0 : 1;
    }
    // The end of a step in menu mode keeps the view and the cross-hair's offset.
    bool EndScroll(i32 dx, i32 dy) override {
        Say("end", dx, dy);
        if (menuMode && scrolling && (dx != 0 || dy != 0)) return false;
        if (dx == 0 && dy == 0 && !scrolling && actionKeyTogglesMenuMode) menuMode = !menuMode;
        if (!menuMode) scrolling = false;
        return true;
    }
    bool ScrollOffset(IntPoint* offset) override {
        if (offset != nullptr) *offset = scrollOffset;
        return scrolling;
    }
    void EnterMenuMode() override {
        calls.push_back("menu+");
        menuMode = true;
    }
    void LeaveMenuMode() override {
        calls.push_back("menu-");
        menuMode = false;
    }
    bool MenuMode() override { return menuMode; }
    void StopFollowGps() override { calls.push_back("nofollow"); }
    bool FollowedWithSignal() override { return followedWithSignal; }
    void RunCommand(u32 id) override { Say("command", id); }
    void ActOnZone(u32 zone) override { Say("zone", zone); }
    void Minimize() override { calls.push_back("minimize"); }
    void ToggleScreenMode() override { calls.push_back("screenmode"); }
    void ShowContextMenu(i32 x, i32 y) override { Say("contextmenu", x, y); }

private:
    template <typename... Numbers>
    void Say(const std::string& word, Numbers... numbers) {
        std::string call = word;
        ((call += ' ' + std::to_string(numbers)), ...);
        calls.push_back(call);
    }
    bool Said(const std::string& word, bool result) {
        calls.push_back(word);
        return result;
    }

    u32 previews = 0;
};

}  // namespace mv::test
