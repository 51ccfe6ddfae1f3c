#include "app/dialogs/classic/bookmarks_grid_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/dialogs/classic/classic_dialog_colours.h"
#include "app/dialogs/dialog_skin_button.h"
#include "app/dialogs/dialog_skin_colours.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/view/classic/classic_app_context.h"
#include "core/map/geometry/angle_units.h"
#include "platform/draw/gdi_draw.h"
#include "platform/input/input_panel.h"
#include "platform/widgets/controls/dialog_metrics.h"
#include "platform/widgets/controls/dialog_notifications.h"
#include "platform/widgets/dialogs/message_box.h"
#include "platform/window/shell_bar.h"
#include "platform/window/window_message.h"

namespace mv::classic {
namespace {

constexpr u32 kHideShellBars = platform::kShfsHideTaskbar | platform::kShfsHideStartIcon;
constexpr u32 kShowShellBars = platform::kShfsShowTaskbar | platform::kShfsShowStartIcon;
// The large font of the grid and the rename edit: the template's, bold, half as tall again.
constexpr f64 kLargeFontGrowth = 1.5;

// Sorts before when at the first differing UTF-16 unit its unit is smaller, or as a prefix.
bool BookmarkNodeLess(const BookmarkNode* a, const BookmarkNode* b) {
    return GetMarkName(*a) < GetMarkName(*b);
}

}  // namespace

void CBookMarkButton::DrawItem(u32 state, const platform::Rect& rect, platform::HDC dc) {
    dialog_.DrawGridButton(GetWindow()->ControlId(), state, rect, dc);
}

void CMyButton::DrawItem(u32 state, const platform::Rect& rect, platform::HDC dc) {
    DialogSkinButton::PaintButton(state, rect, dc, GetWindow()->Text(),
                                  context_.NightPalette() ? NightSkinColours() : DaySkinColours(),
                                  font_);
}

CBookMarksDlg::CBookMarksDlg(const platform::DialogTemplate& dialog, AppContext& context,
                             BookmarkNode* initial)
    : context_(context), template_(dialog), modified_(initial != nullptr), initial_(initial) {
    for (BookmarkNode& bookmark : context_.bookmarks)
        sorted_.push_back(&bookmark);
    std::ranges::stable_sort(sorted_, BookmarkNodeLess);
}

CBookMarksDlg::~CBookMarksDlg() = default;

i32 CBookMarksDlg::DoModal(platform::HWND owner) {
    platform::DialogHooks hooks{
        .timer = {},
        .size = [this](platform::Dialog&) { OnSize(); },
        .eraseBackground =
            [this](platform::Dialog& dialog, platform::HDC dc) {
                platform::FillRect(dc, dialog.GetWindow().ClientRect(),
                                   GetClassicDialogColours(context_.NightPalette()).face);
                return true;
            },
        .controlColour = {},
    };
    const i32 result = platform::DialogBox(
        template_, owner,
        [this](platform::Dialog& dialog, const platform::DialogEvent& event) {
            return Handle(dialog, event);
        },
        std::move(hooks));
    rename_.reset();
    retired_.clear();
    dialog_ = nullptr;
    return result;
}

bool CBookMarksDlg::Handle(platform::Dialog& dialog, const platform::DialogEvent& event) {
    FreeRetiredEdits();
    switch (event.kind) {
        case platform::DialogEvent::Kind::kInit:
            dialog_ = &dialog;
            DoDataExchange(dialog);
            OnInitDialog();
            return true;
        case platform::DialogEvent::Kind::kKeyDown:
            return PreTranslateMessage(event.key);
        case platform::DialogEvent::Kind::kCommand:
            OnCommand(event.command, event.notification);
            return true;
        default:
            return false;
    }
}

void CBookMarksDlg::DoDataExchange(platform::Dialog& dialog) {
    // The buttons hold the keys: Escape, which they leave, cancels the dialog as on its frame.
    const auto keys = [this, &dialog](const platform::Message& m) {
        if (m.kind != platform::MessageKind::kKeyDown || PreTranslateMessage(m.key)) return;
        if (m.key == platform::key::kEscape) dialog.Command(dialog.Template().escapeCommand);
    };
    for (i32 i = 0; i < kGridButtons; ++i) {
        const u32 id = kGridFirstButton + static_cast<u32>(i);
        platform::Window* window = dialog.GetDlgItem(id);
        if (window == nullptr) continue;
        grid_[static_cast<std::size_t>(i)] = std::make_unique<CBookMarkButton>(*this);
        grid_[static_cast<std::size_t>(i)]->Subclass(
            *window, {.tapped = [&dialog, id] { dialog.Command(id); },
                      .doubleTapped = [&dialog, id] { dialog.Command(id, platform::kBnDblClk); },
                      .key = keys});
    }
    for (std::size_t i = 0; i < kCommandOrder.size(); ++i) {
        const u32 id = kCommandOrder[i];
        platform::Window* window = dialog.GetDlgItem(id);
        if (window == nullptr) continue;
        commands_[i] = std::make_unique<CMyButton>(context_, boldFont_);
        commands_[i]->Subclass(*window,
                               {.tapped = [&dialog, id] { dialog.Command(id); }, .key = keys});
    }
}

void CBookMarksDlg::OnInitDialog() {
    platform::Window& window = dialog_->GetWindow();
    fullHeight_ = window.Placement().bottom;
    FitToScreen();
    boldFont_ = platform::DialogFont();
    boldFont_.weight = platform::kBoldWeight;
    largeFont_ = boldFont_;
    largeFont_.height = static_cast<i32>(largeFont_.height * kLargeFontGrowth);
    Layout();
    ShowPage();
    if (initial_ == nullptr) {
        FocusFirstControl();
        return;
    }
    Focus(static_cast<u32>(selected_));
    OnRename();
    initial_ = nullptr;
}

void CBookMarksDlg::FitToScreen() {
    platform::Window& window = dialog_->GetWindow();
    platform::SHFullScreen(&window, kHideShellBars);
    window.SetWindowPos(0, 0, window.GetDisplay().GetScreen().Width(), fullHeight_,
                        platform::kSwpNoZOrder);
}

platform::Rect CBookMarksDlg::LayoutArea() const {
    const platform::Rect client = dialog_->GetWindow().ClientRect();
    const i32 border = platform::DialogBorder();
    return {client.left + border, client.top + border + platform::DialogCaptionHeight(),
            client.right - border, client.bottom - border};
}

void CBookMarksDlg::Layout() {
    laidOut_ = true;
    const platform::Rect area = LayoutArea();
    const i32 width = area.right - area.left;
    const i32 height = area.bottom - area.top;
    const platform::Window* rename = Item(kBookmarksRename);
    const platform::Rect cell = rename != nullptr ? rename->Placement() : platform::Rect{};
    shape_ = GridShapeFor(width, height, cell.right - cell.left, cell.bottom - cell.top);
    const auto place = [&](u32 id, const platform::Rect& at) {
        if (platform::Window* item = Item(id)) {
            item->SetWindowPos(area.left + at.left, area.top + at.top, at.right - at.left,
                               at.bottom - at.top, platform::kSwpNoZOrder);
        }
    };
    const std::array<platform::Rect, 6> commands = CommandPlaces(shape_, width, height);
    for (std::size_t i = 0; i < commands.size(); ++i)
        place(kCommandOrder[i], commands[i]);
    for (i32 slot = 0; slot < shape_.slots; ++slot)
        place(kGridFirstButton + static_cast<u32>(slot), GridPlace(shape_, width, height, slot));

    const i32 count = static_cast<i32>(sorted_.size());
    if (count == 0) return;
    selected_ = static_cast<i32>(kGridFirstButton);
    pageStart_ = 0;
    const auto initial = std::ranges::find(sorted_, initial_);
    if (initial == sorted_.end()) return;
    const i32 index = static_cast<i32>(initial - sorted_.begin());
    pageStart_ = PageStartShowing(index, count, shape_.slots);
    selected_ = static_cast<i32>(kGridFirstButton) + index - pageStart_;
}

void CBookMarksDlg::ShowPage() {
    if (Renaming()) return;
    const std::vector<i64> shown =
        PageContents(pageStart_, static_cast<i32>(sorted_.size()), shape_.slots);
    for (i32 slot = 0; slot < kGridButtons; ++slot) {
        platform::Window* button = Item(kGridFirstButton + static_cast<u32>(slot));
        if (button == nullptr) continue;
        const bool used = slot < static_cast<i32>(shown.size());
        const i64 data = used ? shown[static_cast<std::size_t>(slot)] : kGridHidden;
        button->SetUserData(data);
        button->SetText(data == kGridBack      ? u"<<"
                        : data == kGridForward ? u">>"
                        : data >= 0 ? GetMarkName(*sorted_[static_cast<std::size_t>(data)])
                                    : u"");
        button->Enable(used);
        button->Show(used);
        button->Invalidate();
    }
    used_ = static_cast<i32>(shown.size());
    UpdateButtons();
}

BookmarkNode* CBookMarksDlg::GetSelectedBookmark() const {
    if (selected_ < static_cast<i32>(kGridFirstButton)) return nullptr;
    const i32 slot = selected_ - static_cast<i32>(kGridFirstButton);
    const i32 count = static_cast<i32>(sorted_.size());
    if (slot == 0 && pageStart_ > 0) return nullptr;
    if (slot == shape_.slots - 1 && pageStart_ + shape_.slots < count) return nullptr;
    const i32 index = pageStart_ + slot;
    if (pageStart_ < 0 || index >= count) return nullptr;
    return sorted_[static_cast<std::size_t>(index)];
}

void CBookMarksDlg::UpdateButtons() {
    const bool chosen = GetSelectedBookmark() != nullptr;
    for (const u32 id :
         {kBookmarksRename, kBookmarksDelete, kBookmarksShow, kBookmarksFinish, kBookmarksStart})
        dialog_->EnableDlgItem(id, chosen);
    dialog_->EnableDlgItem(kBookmarksClose, true);
}

void CBookMarksDlg::OnCommand(u32 id, u32 notification) {
    if (IsGridButton(id)) {
        // A double tap routes to the bookmark as Finish does; its first tap selects the button,
        // when that was not told apart.
        if (notification == platform::kBnDblClk) {
            if (selected_ != static_cast<i32>(id)) OnGridButton(id);
            if (!dialog_->Ended()) OnFinish();
        } else {
            OnGridButton(id);
        }
        return;
    }
    // The window's own OK and Cancel close it even while a rename is under way.
    if (id == platform::kIdOk || id == platform::kIdCancel) return End(static_cast<i32>(id));
    if (Renaming()) return;
    switch (id) {
        case kBookmarksShow:
            return OnShow();
        case kBookmarksRename:
            return OnRename();
        case kBookmarksDelete:
            return OnDelete();
        case kBookmarksFinish:
            return OnFinish();
        case kBookmarksStart:
            return OnStart();
        case kBookmarksClose:
            return End(platform::kIdOk);
        default:
            return;
    }
}

void CBookMarksDlg::OnGridButton(u32 id) {
    if (Renaming() || id >= kGridFirstButton + static_cast<u32>(shape_.slots)) return;
    const i32 old = selected_;
    selected_ = static_cast<i32>(id);
    UpdateButtons();
    const i32 count = static_cast<i32>(sorted_.size());
    const u32 lastSlot = kGridFirstButton + static_cast<u32>(shape_.slots) - 1;
    if (id == kGridFirstButton && pageStart_ > 0) {
        PageBack();
    } else if (id == lastSlot && pageStart_ + shape_.slots < count) {
        PageForward();
    } else if (old == static_cast<i32>(id)) {
        OnFinish();
        return;
    }
    if (old >= 0) Redraw(static_cast<u32>(old));
    Redraw(static_cast<u32>(selected_));
}

void CBookMarksDlg::PageForward() {
    pageStart_ = NextPageStart(pageStart_, shape_.slots);
    const i32 count = static_cast<i32>(sorted_.size());
    selected_ = static_cast<i32>(kGridFirstButton) - 1 + std::min(shape_.slots, count - pageStart_);
    ShowPage();
    Focus(static_cast<u32>(selected_));
}

void CBookMarksDlg::PageBack() {
    pageStart_ = PreviousPageStart(pageStart_, shape_.slots);
    ShowPage();
    Focus(kGridFirstButton);
}

void CBookMarksDlg::OnShow() {
    BookmarkNode* bookmark = GetSelectedBookmark();
    if (bookmark == nullptr) return;
    context_.ClearMarks();
    bookmark->shown = true;
    if (TraceOn()) Trace("shown " + TraceQuoted(GetMarkName(*bookmark)));
    if (context_.MoveToGeoPoint(bookmark->latitude, bookmark->longitude)) context_.RequestRedraw(1);
    End(platform::kIdOk);
}

void CBookMarksDlg::OnFinish() {
    if (Renaming()) return;
    BookmarkNode* bookmark = GetSelectedBookmark();
    if (bookmark == nullptr) return;
    context_.SetRouteFinish(bookmark->latitude, bookmark->longitude);
    End(kBookmarksBecameFinish);
}

void CBookMarksDlg::OnStart() {
    BookmarkNode* bookmark = GetSelectedBookmark();
    if (bookmark == nullptr) return;
    context_.SetRouteStart(bookmark->latitude, bookmark->longitude, kNoHeading);
    End(kBookmarksBecameStart);
}

void CBookMarksDlg::OnRename() {
    BookmarkNode* bookmark = GetSelectedBookmark();
    platform::Window* button = Item(static_cast<u32>(selected_));
    if (bookmark == nullptr || Renaming() || button == nullptr) return;
    const platform::Rect at = button->Placement();
    rename_ = std::make_unique<CMyEdit>();
    rename_->window = std::make_unique<platform::Window>(
        dialog_->GetWindow().GetDisplay(), &dialog_->GetWindow(),
        platform::Rect{at.left + 1, at.top + 1, at.right - 1, at.bottom - 1});
    platform::Window& window = *rename_->window;
    window.SetControlId(kBookmarksRenameEdit);
    // The bookmarks file keeps no more of a name than this.
    window.SetText(GetMarkName(*bookmark).substr(0, kMaxBookmarkName));
    rename_->edit.Subclass(window, true,
                           {.focusGained =
                                [&window](platform::Window*) {
                                    platform::SHSipPreference(&window, platform::SipState::kUp);
                                },
                            .focusLost =
                                [this, &window](platform::Window* other) {
                                    platform::SHSipPreference(&window,
                                                              platform::SipState::kForceDown);
                                    EndRename(other);
                                },
                            .character =
                                [this](char16_t character) {
                                    if (character != platform::key::kEnter) return true;
                                    EndRename(nullptr);
                                    return false;
                                }});
    rename_->edit.LimitText(kMaxBookmarkName);
    rename_->edit.SetFont(largeFont_);
    rename_->edit.SetSel(0, -1);
    window.Show(true);
    window.BringToTop();
    window.GetDisplay().SetFocus(&window);
}

void CBookMarksDlg::EndRename(platform::Window* focus) {
    if (!rename_ || rename_->done) return;
    rename_->done = true;
    OnEditDone(focus);
}

void CBookMarksDlg::OnEditDone(platform::Window* focus) {
    BookmarkNode* bookmark = GetSelectedBookmark();
    if (!Renaming() || bookmark == nullptr) return;
    const std::u16string text = rename_->window->Text();
    // The edit goes once its own event has returned.
    rename_->window->Show(false);
    retired_.push_back(std::move(rename_));
    if (text != GetMarkName(*bookmark)) {
        SetMarkName(*bookmark, text);
        modified_ = true;
        if (platform::Window* button = Item(static_cast<u32>(selected_))) button->SetText(text);
    }
    platform::Display& display = dialog_->GetWindow().GetDisplay();
    const bool gridInUse = focus != nullptr && IsGridButton(focus->ControlId()) &&
                           focus->ControlId() < kGridFirstButton + static_cast<u32>(used_);
    if (focus == nullptr || !display.IsLive(focus) || gridInUse) Focus(static_cast<u32>(selected_));
}

void CBookMarksDlg::OnDelete() {
    BookmarkNode* bookmark = GetSelectedBookmark();
    if (bookmark == nullptr) return;
    std::u16string question(Localised(u"Delete <%s>?", u"Удалить <%s>?"));
    question.replace(question.find(u"%s"), 2, GetMarkName(*bookmark));
    const i32 answer = platform::MessageBoxW(
        question, u"", platform::kMessageBoxYesNo | platform::kMessageBoxIconExclamation);
    if (answer != platform::kMessageBoxAnswerYes) return;
    if (context_.RemoveBookmark(bookmark) < 0) return;
    modified_ = true;
    const i32 slot = selected_ - static_cast<i32>(kGridFirstButton);
    sorted_.erase(sorted_.begin() + pageStart_ + slot);
    const i32 count = static_cast<i32>(sorted_.size());
    const PageSelection after = SelectionAfterDelete(pageStart_, slot, count, shape_.slots);
    pageStart_ = count == 0 ? -1 : after.pageStart;
    selected_ = after.selected < 0 ? -1 : static_cast<i32>(kGridFirstButton) + after.selected;
    ShowPage();
    if (selected_ >= 0) Focus(static_cast<u32>(selected_));
}

void CBookMarksDlg::OnSize() {
    if (dialog_ == nullptr) return;
    const i32 height = dialog_->GetWindow().ClientRect().bottom;
    if (height != 0 && fullHeight_ != 0 && height != fullHeight_) {
        FitToScreen();
        return;
    }
    const platform::Window* selected = selected_ >= 0 ? Item(static_cast<u32>(selected_)) : nullptr;
    if (!laidOut_ || selected == nullptr) return;
    i32 dy = selected->Placement().bottom - LayoutArea().bottom;
    if (dy < 0) dy = std::max(dy, -gridShift_);
    if (dy == 0) return;
    gridShift_ += dy;
    const auto lift = [dy](platform::Window& window) {
        const platform::Rect at = window.Placement();
        window.SetWindowPos(at.left, at.top - dy, at.right - at.left, at.bottom - at.top,
                            platform::kSwpNoZOrder);
    };
    for (i32 slot = 0; slot < kGridButtons; ++slot) {
        if (platform::Window* button = Item(kGridFirstButton + static_cast<u32>(slot)))
            lift(*button);
    }
    if (rename_) lift(*rename_->window);
}

bool CBookMarksDlg::PreTranslateMessage(u32 key) {
    platform::Window* focus = dialog_->GetWindow().GetDisplay().Focus();
    const u32 from = focus != nullptr ? focus->ControlId() : 0;
    if (key == platform::key::kEnter) {
        if (Renaming()) return false;
        if (focus != nullptr && focus->Parent() == &dialog_->GetWindow()) dialog_->Command(from);
        return true;
    }
    if (key != platform::key::kUp && key != platform::key::kDown) return false;
    const std::optional<u32> target =
        FocusTarget(from, key == platform::key::kUp, shape_, used_, sorted_.empty());
    if (!target) return false;
    Focus(*target);
    return true;
}

void CBookMarksDlg::End(i32 result) {
    // A rename still open when the window is told to close goes with it.
    if (rename_) rename_->done = true;
    // As the window goes the shell's bars come back.
    platform::SHFullScreen(&dialog_->GetWindow(), kShowShellBars);
    dialog_->EndDialog(result);
}

void CBookMarksDlg::Focus(u32 id) {
    if (platform::Window* item = Item(id)) item->GetDisplay().SetFocus(item);
}

void CBookMarksDlg::Redraw(u32 id) {
    if (platform::Window* item = Item(id)) item->Invalidate();
}

platform::Window* CBookMarksDlg::Item(u32 id) const {
    return dialog_ != nullptr ? dialog_->GetDlgItem(id) : nullptr;
}

void CBookMarksDlg::FocusFirstControl() {
    for (const platform::DialogControl& control : template_.controls) {
        platform::Window* item = Item(control.id);
        if (item != nullptr && item->IsVisible() && item->IsEnabled()) {
            item->GetDisplay().SetFocus(item);
            return;
        }
    }
}

void CBookMarksDlg::FreeRetiredEdits() {
    retired_.clear();
}

}  // namespace mv::classic
