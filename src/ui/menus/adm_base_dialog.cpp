#include "ui/menus/adm_base_dialog.h"

#include "core/map/support/error_log.h"
#include "platform/draw/gdi_blit.h"
#include "platform/text/text.h"
#include "platform/widgets/controls/dialog_template.h"
#include "ui/menus/dialog_services.h"

namespace mv {
namespace {

// The dialog's tick: the menu's auto-repeat runs on it.
constexpr u32 kMenuTickMs = 100;

}  // namespace

CADMBaseDialog::CADMBaseDialog(platform::Display& display) : CFullScreenDialog(display) {
    RegisterHandler(u"StdButtonClose", [this] { OnCancel(); });
    RegisterHandler(u"StdButtonBack", [this] { OnStdButtonBack(); });
    RegisterHandler(u"StdButtonNext", [this] { OnStdButtonNext(); });
    RegisterHandler(u"StdButtonPrev", [this] { OnStdButtonPrev(); });
}

CADMBaseDialog::~CADMBaseDialog() = default;

void CADMBaseDialog::RegisterHandler(std::u16string_view name, std::function<void()> handler) {
    handlers_.insert_or_assign(std::u16string(name), std::move(handler));
}

bool CADMBaseDialog::HasHandlerEntry(std::u16string_view name) const {
    return handlers_.find(name) != handlers_.end();
}

void CADMBaseDialog::AttachMenu(AdvancedMenu* menu, u32 loadFlags) {
    menu_ = menu;
    activeMenu_ = menu;
    loadFlags_ = loadFlags;
}

void CADMBaseDialog::DetachMenu() {
    menuRect_ = platform::Rect{};
    menu_ = nullptr;
    activeMenu_ = nullptr;
}

void CADMBaseDialog::DispatchControl(MenuControl* control) {
    if (control == nullptr) return;
    // Every name dispatched gets its entry, with or without a handler. A copy runs, so that a
    // handler may register another under its own name.
    const std::function<void()> handler = handlers_[control->GetName()];
    if (handler) {
        handler();
    } else {
        OnControl(control);
    }
}

i32 CADMBaseDialog::OnControl(MenuControl* control) {
    if (activeMenu_ != nullptr) activeMenu_->OnControl(control);
    return 0;
}

bool CADMBaseDialog::FailOnMenuError(StatusCode code) {
    if (code >= 0) return false;
    const std::u16string name = activeMenu_ != nullptr ? activeMenu_->GetMenuName() : u"";
    ErrorLog("menu error 0x%08X in %s", static_cast<u32>(code),
             platform::Utf16ToUtf8(name).c_str());
    menuError_ = code;
    EndDialog(static_cast<i32>(platform::kIdCancel));
    return true;
}

void CADMBaseDialog::Repaint() {
    if (platform::Window* window = GetWindow()) window->Invalidate();
}

void CADMBaseDialog::ResizeMenu(i32 cx, i32 cy) {
    if (menu_ == nullptr || cx == 0 || cy == 0 || menu_->GetMenuName().empty()) return;
    const ScreenMetrics& metrics = GetScreenMetrics();
    menuRect_ = platform::Rect{0, 0, metrics.GetWidth(), metrics.GetHeight()};
    const StatusCode code =
        menu_->Load(menuRect_.left, menuRect_.top, menuRect_.right, menuRect_.bottom, loadFlags_);
    if (FailOnMenuError(code)) return;
    menu_->EnsureCurrentControl();
}

StatusCode CADMBaseDialog::FireCurrentControl() {
    if (activeMenu_ != nullptr) DispatchControl(activeMenu_->GetCurrentControl());
    return kStatusOk;
}

void CADMBaseDialog::OnMenuTick(u32 timerId) {
    if (activeMenu_ == nullptr) return;
    const StatusCode code = activeMenu_->OnTick(timerId);
    if (FailOnMenuError(code)) return;
    if (code == 1) Repaint();
}

bool CADMBaseDialog::OnInitDialog() {
    CFullScreenDialog::OnInitDialog();
    if (platform::Window* window = GetWindow()) {
        window->SetTimer(GetDialogTimerId(), kMenuTickMs);
        timerId_ = GetDialogTimerId();
    }
    return true;
}

void CADMBaseDialog::OnTimer(u32 timerId) {
    OnMenuTick(timerId);
}

void CADMBaseDialog::OnDestroy() {
    if (timerId_ != 0) {
        if (platform::Window* window = GetWindow()) window->KillTimer(timerId_);
        timerId_ = 0;
    }
    CFullScreenDialog::OnDestroy();
}

void CADMBaseDialog::OnSize(i32 cx, i32 cy) {
    ResizeMenu(cx, cy);
}

std::optional<platform::MemoryBitmap> CADMBaseDialog::CreatePaintBitmap(platform::HDC dc, i32 width,
                                                                        i32 height) {
    return platform::CreateCompatibleBitmap(dc, width, height);
}

void CADMBaseDialog::PaintMenu(platform::HDC dc) {
    if (activeMenu_ != nullptr) {
        activeMenu_->Draw(dc, menuRect_.left, menuRect_.top, menuRect_.right, menuRect_.bottom);
    } else {
        DrawNoMenu(dc, menuRect_);
    }
}

void CADMBaseDialog::OnPaint() {
    platform::Window* window = GetWindow();
    if (window == nullptr) return;
    const std::unique_ptr<platform::DeviceContext> dc = window->GetDC();
    const ScreenMetrics& metrics = GetScreenMetrics();
    const i32 width = metrics.GetWidth();
    const i32 height = metrics.GetHeight();
    std::optional<platform::MemoryBitmap> buffer = CreatePaintBitmap(dc.get(), width, height);
    if (!buffer) {
        PaintMenu(dc.get());
        return;
    }
    const std::unique_ptr<platform::DeviceContext> memoryDc =
        platform::CreateCompatibleDC(dc.get());
    memoryDc->SelectBitmap(buffer->Get());
    PaintMenu(memoryDc.get());
    platform::BitBlt(dc.get(), 0, 0, width, height, memoryDc.get(), 0, 0);
}

void CADMBaseDialog::OnLButtonDown(i32 x, i32 y) {
    if (activeMenu_ == nullptr) return;
    const StatusCode code = activeMenu_->OnPenDown(0, x, y);
    if (FailOnMenuError(code)) return;
    if (code == 1) Repaint();
}

void CADMBaseDialog::OnLButtonUp(i32 x, i32 y) {
    if (activeMenu_ == nullptr) return;
    const StatusCode code = activeMenu_->OnPenUp(0, x, y);
    if (FailOnMenuError(code)) return;
    if (code == kFireRepaint) {
        Repaint();
    } else if (code == kFireForDialog) {
        if (MenuControl* fired = activeMenu_->GetFiredControl()) {
            activeMenu_->SetFiredControl(nullptr);
            activeMenu_->SetCurrentControl(nullptr);
            DispatchControl(fired);
        }
        Repaint();
    }
}

bool CADMBaseDialog::PreTranslateMessage(const platform::Message& message) {
    if (message.kind != platform::MessageKind::kKeyDown || menu_ == nullptr) return false;
    switch (message.key) {
        case platform::key::kLeft:
        case platform::key::kUp:
        case platform::key::kRight:
        case platform::key::kDown:
            menu_->NavigateByArrowKey(message.key);
            break;
        case platform::key::kEnter:
            if (FailOnMenuError(FireCurrentControl())) return true;
            break;
        case platform::key::kBack:
            menu_->OnBackKey();
            break;
        default:
            return false;
    }
    Repaint();
    return true;
}

void CADMBaseDialog::OnStdButtonNext() {
    if (menu_ == nullptr) return;
    if (FailOnMenuError(menu_->NextPage())) return;
    menu_->EnsureCurrentControl();
    Repaint();
}

void CADMBaseDialog::OnStdButtonPrev() {
    if (menu_ == nullptr) return;
    if (FailOnMenuError(menu_->PrevPage())) return;
    menu_->EnsureCurrentControl();
    Repaint();
}

void CADMBaseDialog::OnStdButtonBack() {
    if (menu_ == nullptr) return;
    if (FailOnMenuError(menu_->Back())) return;
    menu_->EnsureCurrentControl();
    Repaint();
}

}  // namespace mv
