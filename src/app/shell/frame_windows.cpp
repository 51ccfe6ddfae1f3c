#include "app/shell/frame_windows.h"

#include <utility>
#include <vector>

#include "app/resources/menus.h"
#include "app/resources/string_table.h"
#include "app/resources/toolbars.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "platform/draw/screen_metrics.h"
#include "platform/scripts/scripted_choices.h"
#include "platform/window/shell_bar.h"

namespace mv {
namespace {

// The most of a tool button's caption that is kept.
constexpr std::size_t kLongestCaption = 256;

// SHFullScreen: the task bar, the input panel's button and the start icon hidden or shown.
constexpr u32 kHideShellBars = 0x2A;
constexpr u32 kShowShellBars = 0x15;

platform::Size ScreenSize(platform::Display& display) {
    return platform::Size{display.GetScreen().Width(), display.GetScreen().Height()};
}

}  // namespace

FrameWindows::FrameWindows(platform::Display& display, std::function<void()> fullRedraw)
    : display_(display),
      frame_(display.MainWindow()),
      fullRedraw_(std::move(fullRedraw)),
      view_(display, &display.MainWindow(), platform::Rect{}),
      trackedWindow_(display,
                     [this](const platform::Message& message) { OnTrackedMenuInput(message); }) {
    // The task bar shows it until the map's own name replaces it.
    frame_.SetText(u"Maravel");
    PlaceOverWorkArea();
    view_.Show(true);
    // The map takes the keys.
    display.SetFocus(&view_);
}

bool FrameWindows::OnCreate() {
    const bool russian = UiCodePage() == kRussianCodePage;
    std::vector<std::u16string> captions;
    for (const StringPair& caption : kToolButtonCaptions) {
        const std::optional<std::u16string_view> text =
            LoadResourceString(russian ? caption.russian : caption.english);
        if (!text) return false;
        captions.emplace_back(text->substr(0, kLongestCaption));
    }
    std::optional<platform::Menu> menuBar =
        LoadMenuResource(russian ? kMainMenuRussian : kMainMenu);
    const platform::Size screen = ScreenSize(display_);
    const std::optional<platform::ToolbarTemplate> toolbar =
        LoadToolbarResource(ToolbarForScreen(screen));
    if (!menuBar || !toolbar) return false;
    bar_.emplace(frame_, screen, std::move(*menuBar), *toolbar,
                 platform::MenuMetricsForDpi(platform::ScreenDpi()));
    bar_->Bar().SetToolTips(std::move(captions));
    RecalcLayout();
    return true;
}

void FrameWindows::PlaceOverWorkArea() {
    const platform::Rect work = platform::WorkArea(display_);
    const platform::HWND shellMenuBar = platform::SHFindMenuBar(&frame_);
    const platform::Rect menuBar =
        shellMenuBar != nullptr ? shellMenuBar->ScreenRect() : platform::Rect{};
    frame_.SetWindowPos(work.left, work.top, work.right - work.left,
                        work.bottom - work.top - (menuBar.bottom - menuBar.top),
                        platform::kSwpNoZOrder | platform::kSwpShowWindow);
}

void FrameWindows::RecalcLayout() {
    const platform::Rect client = frame_.ClientRect();
    i32 barHeight = 0;
    if (bar_) {
        platform::Window& bar = bar_->BarWindow();
        barHeight = bar.ClientRect().bottom;
        bar.SetWindowPos(0, client.bottom - barHeight, client.right, barHeight,
                         platform::kSwpNoZOrder);
    }
    view_.SetWindowPos(0, 0, client.right, client.bottom - barHeight, platform::kSwpNoZOrder);
}

void FrameWindows::SetFullScreen(bool on, bool repaint) {
    if (on == fullScreen_) return;
    const platform::Size screen = ScreenSize(display_);
    platform::Window* bar = bar_ ? &bar_->BarWindow() : nullptr;
    if (on) {
        keptBarHeight_ = bar != nullptr ? bar->ClientRect().bottom : 0;
        keptTop_ = frame_.Placement().top;
        if (bar != nullptr)
            bar->SetWindowPos(0, 0, bar->ClientRect().right, 0,
                              platform::kSwpNoMove | platform::kSwpNoZOrder);
        platform::SHFullScreen(&frame_, kHideShellBars);
        frame_.SetWindowPos(0, 0, screen.cx, screen.cy, platform::kSwpNoZOrder);
    } else {
        // The bar is a child of the frame here, not a window of the shell's beneath it: the
        // frame goes back to the whole work area and keeps the bar along its bottom.
        if (bar != nullptr)
            bar->SetWindowPos(0, 0, bar->ClientRect().right, keptBarHeight_,
                              platform::kSwpNoMove | platform::kSwpNoZOrder);
        if (repaint && fullRedraw_) fullRedraw_();
        platform::SHFullScreen(&frame_, kShowShellBars);
        frame_.SetWindowPos(0, keptTop_, screen.cx, screen.cy - keptTop_, platform::kSwpNoZOrder);
    }
    fullScreen_ = on;
    RecalcLayout();
    Trace(on ? "fullscreen 1" : "fullscreen 0");
}

void FrameWindows::CheckToolbarButton(u32 command, bool checked) {
    if (bar_) bar_->CheckButton(command, checked);
}

platform::MenuPathResult FrameWindows::PlayMenuPath(std::span<const std::u16string> path) {
    if (!bar_) return platform::NoMenuForPath(path);
    return bar_->PlayMenuPath(path);
}

void FrameWindows::TrackPopupMenu(platform::Menu menu, platform::Point at,
                                  platform::CommandStateQuery states) {
    CloseMenus();
    trackedMenu_ = std::move(menu);
    const platform::Size screen = ScreenSize(display_);
    tracked_ = platform::MenuTracker::TrackPopup(
        *trackedMenu_, at, 0, platform::Rect{0, 0, screen.cx, screen.cy},
        platform::MenuMetricsForDpi(platform::ScreenDpi()), std::move(states));
    if (const std::optional<std::optional<u32>> pick = platform::TakeMenuPick()) {
        // A script picked ahead: the menu ends at once, with the pick when it offers it.
        const platform::MenuItem* item = *pick ? trackedMenu_->FindCommand(**pick) : nullptr;
        const bool offered =
            item != nullptr && item->kind == platform::MenuItemKind::kCommand && !item->grayed;
        CloseMenus();
        if (offered) display_.PostMessage(platform::kWmCommand, **pick);
        return;
    }
    trackedWindow_.Show(&*tracked_);
}

void FrameWindows::OnTrackedMenuInput(const platform::Message& message) {
    if (!tracked_) return;
    const platform::MenuTrackState state = tracked_->Handle(message);
    if (state == platform::MenuTrackState::kOpen) {
        trackedWindow_.Show(&*tracked_);
        return;
    }
    const std::optional<u32> chosen = tracked_->Chosen();
    trackedWindow_.Show(nullptr);
    tracked_.reset();
    trackedMenu_.reset();
    if (chosen) display_.PostMessage(platform::kWmCommand, *chosen);
}

void FrameWindows::CloseMenus() {
    if (bar_) bar_->CloseMenu();
    trackedWindow_.Show(nullptr);
    tracked_.reset();
    trackedMenu_.reset();
}

}  // namespace mv
