#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/dialogs/classic/bookmarks_grid.h"
#include "core/map/context/marks.h"
#include "platform/widgets/controls/edit_box.h"
#include "platform/widgets/controls/owner_drawn_button.h"
#include "platform/widgets/dialogs/dialog_box.h"

namespace mv::classic {

class AppContext;
class CBookMarksDlg;

// A grid button: its drawing is the dialog's.
class CBookMarkButton final : public platform::OwnerDrawnButton {
public:
    explicit CBookMarkButton(CBookMarksDlg& dialog) : dialog_(dialog) {}

private:
    void DrawItem(u32 state, const platform::Rect& rect, platform::HDC dc) override;
    CBookMarksDlg& dialog_;
};

// A command button in the shell's skin, drawn in the palette the map shows with its caption in
// `font`.
class CMyButton final : public platform::OwnerDrawnButton {
public:
    CMyButton(const AppContext& context, const platform::Font& font)
        : context_(context), font_(font) {}

private:
    void DrawItem(u32 state, const platform::Rect& rect, platform::HDC dc) override;
    const AppContext& context_;
    const platform::Font& font_;
};

// The rename edit laid over a grid button: it tells the end of the rename once, by Enter or by
// losing the keys.
struct CMyEdit {
    platform::EditBox edit;
    // After the edit, so that the window goes first, as the edit requires.
    std::unique_ptr<platform::Window> window;
    bool done = false;
};

// The older edition's bookmarks dialog: the context's bookmarks sorted by name on a grid of up
// to ten buttons with paging, chosen by a tap (a second tap or a double tap routes to it) and
// renamed in place, with Start, Rename, Show, Finish, Delete and Close beneath. Renames and
// deletions change the context at once; the caller writes the file when IsModified says so.
// User-interface thread only.
class CBookMarksDlg {
public:
    // `initial` (may be null) opens selected, in the rename edit, and counts as a change.
    CBookMarksDlg(const platform::DialogTemplate& dialog, AppContext& context,
                  BookmarkNode* initial);
    CBookMarksDlg(const CBookMarksDlg&) = delete;
    CBookMarksDlg& operator=(const CBookMarksDlg&) = delete;
    ~CBookMarksDlg();

    // IDOK after Show or Close; IDCANCEL after Escape; kBookmarksBecameFinish;
    // kBookmarksBecameStart.
    i32 DoModal(platform::HWND owner);
    bool IsModified() const { return modified_; }
    // The bookmark of the selected grid button; null for none or an arrow.
    BookmarkNode* GetSelectedBookmark() const;

    const std::vector<BookmarkNode*>& SortedBookmarks() const { return sorted_; }
    const GridShape& Shape() const { return shape_; }
    i32 PageStart() const { return pageStart_; }
    i32 SelectedButton() const { return selected_; }
    bool Renaming() const { return rename_ != nullptr; }
    // The rename edit while a rename is under way.
    platform::Window* RenameEdit() const { return rename_ ? rename_->window.get() : nullptr; }

    // Draws grid button `id` in `state` over `rect`.
    void DrawGridButton(u32 id, u32 state, const platform::Rect& rect, platform::HDC dc);

private:
    bool Handle(platform::Dialog& dialog, const platform::DialogEvent& event);
    void DoDataExchange(platform::Dialog& dialog);
    void OnInitDialog();
    void Layout();
    void ShowPage();
    void UpdateButtons();
    void OnCommand(u32 id, u32 notification);
    void OnGridButton(u32 id);
    void PageForward();
    void PageBack();
    void OnShow();
    void OnRename();
    void OnDelete();
    void OnFinish();
    void OnStart();
    void OnEditDone(platform::Window* focus);
    void EndRename(platform::Window* focus);
    void OnSize();
    // Up, Down and Enter on the buttons; true when the key was taken.
    bool PreTranslateMessage(u32 key);
    void End(i32 result);
    void Focus(u32 id);
    void Redraw(u32 id);
    void FitToScreen();
    platform::Window* Item(u32 id) const;
    // The client area under the caption, where the grid and the commands go.
    platform::Rect LayoutArea() const;
    // The first shown and enabled control in template order, as the keys' default.
    void FocusFirstControl();
    void FreeRetiredEdits();

    AppContext& context_;
    const platform::DialogTemplate& template_;
    platform::Dialog* dialog_ = nullptr;
    GridShape shape_;
    i32 used_ = 0;
    i32 gridShift_ = 0;
    bool modified_ = false;
    bool laidOut_ = false;
    BookmarkNode* initial_ = nullptr;
    i32 pageStart_ = -1;
    i32 selected_ = -1;
    std::vector<BookmarkNode*> sorted_;
    platform::Font largeFont_;
    platform::Font boldFont_;
    std::unique_ptr<CMyEdit> rename_;
    // Edits whose rename ended inside their own events, freed once those have returned.
    std::vector<std::unique_ptr<CMyEdit>> retired_;
    i32 fullHeight_ = 0;
    std::array<std::unique_ptr<CMyButton>, 6> commands_;
    std::array<std::unique_ptr<CBookMarkButton>, kGridButtons> grid_;
};

}  // namespace mv::classic
