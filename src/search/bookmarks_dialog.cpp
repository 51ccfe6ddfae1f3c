#include "search/bookmarks_dialog.h"

#include <algorithm>
#include <cmath>

#include "core/map/context/context.h"
#include "platform/draw/gdi_blit.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "platform/text/text_compare.h"
#include "platform/widgets/controls/dialog_template.h"
#include "platform/widgets/dialogs/message_box.h"
#include "search/content_enumerator.h"
#include "search/search_engine.h"
#include "search/search_host.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"
#include "ui/menus/dialog_services.h"
#include "ui/menus/menu_name_escape.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

constexpr std::u16string_view kGeneratedBookmarks = u"GeneratedBookmarks";
constexpr std::u16string_view kGeneratedBookmarksItems = u"\\\\menu:name=GeneratedBookmarks\\items";
constexpr i32 kSmallestLowerBand = 100;

MenuControl* FirstBookmarkControl(AdvancedMenu& menu) {
    return menu.GetControls().empty() ? nullptr : menu.GetControls().front().get();
}

}  // namespace

i32 CBMarksDlg::BookmarkIdOf(const MenuControl* control, i32 absent) {
    if (control == nullptr || control->GetDocument() == nullptr) return absent;
    TinyXMLDocument& document = *control->GetDocument();
    TiXmlNode* kept = document.GetCursor();
    document.SetCursor(control->GetNode());
    const i32 id = document.GetIntAttribute(u"BookmarkID", absent);
    document.SetCursor(kept);
    return id;
}

CBMarksDlg::CBMarksDlg(platform::Display& display, BookmarkNode* initial, bool searchMode,
                       bool fastInput, BookmarksDialogHost host)
    : CADMBaseDialog(display),
      fastInput_(fastInput),
      searchMode_(searchMode),
      initial_(initial),
      host_(std::move(host)) {
    RebuildBookmarkList();
}

CBMarksDlg::~CBMarksDlg() {
    DetachMenu();
}

i32 CBMarksDlg::LowerBandHeight(i32 height) {
    return std::max(kSmallestLowerBand, static_cast<i32>(std::lround(height * 0.3125)));
}

void CBMarksDlg::RebuildBookmarkList() {
    sorted_.clear();
    if (BookmarkList* bookmarks = SearchHost::Instance().GetBookmarkList()) {
        for (BookmarkNode& node : *bookmarks)
            sorted_.push_back(&node);
    }
    std::ranges::sort(sorted_, [](const BookmarkNode* a, const BookmarkNode* b) {
        return ContentEnumerator::BookmarkNameLess(*a, *b);
    });
}

bool CBMarksDlg::OnBookmarkEntry(std::u16string_view group, const ContentItem& item, void* dialog) {
    if (dialog == nullptr) return true;
    ContentIndex& content = static_cast<CBMarksDlg*>(dialog)->bookmarkContent_;
    const i32 n = content.Append(group, item.name, 0, 0, false);
    if (n >= 0) content.Entry(static_cast<u32>(n)).bookmark = item.bookmark;
    return true;
}

void CBMarksDlg::RebuildBookmarkContent() {
    bookmarkContent_.RemoveAll();
    ContentEnumerator enumerator;
    const std::u16string_view word = ContentEnumerator::BookmarksWord();
    enumerator.LoadLists(word, 0, &CBMarksDlg::OnBookmarkEntry, this);
    if (const ContentGroup* group = bookmarkContent_.FindGroup(word))
        SEngine::BuildWordLists(bookmarkContent_, *group);
}

StatusCode CBMarksDlg::BuildBookmarksMenu() {
    if (searchMode_) RebuildBookmarkContent();
    TinyXMLDocument* document = LangManager::Instance().FindDocument(u"menu", kGeneratedBookmarks);
    if (document == nullptr) return kStatusNoPointer;
    StatusCode code = document->EnterPath(kGeneratedBookmarksItems, 0);
    if (code == kStatusOk) code = document->RemoveAllChildren();
    for (std::size_t i = 0; i < sorted_.size() && code == kStatusOk; ++i) {
        if (sorted_[i] == nullptr) continue;
        code = document->AppendChild(u"item", true);
        if (code != kStatusOk) break;
        code = document->SetAttribute(u"name", EscapeMenuName(GetMarkName(*sorted_[i])));
        if (code == kStatusOk)
            code = document->SetAttribute(u"BookmarkID", platform::Utf8ToUtf16(std::to_string(i)));
        if (sorted_[i] == initial_) selectedId_ = static_cast<i32>(i);
        const StatusCode back = document->CursorToParent();
        if (code == kStatusOk) code = back;
    }
    if (code != kStatusOk) return code;
    return document->CursorToParent();
}

void CBMarksDlg::RefreshLists() {
    RebuildBookmarkList();
    BuildBookmarksMenu();
    const i32 page = listMenu_.GetPageOffset();
    listMenu_.Load(listRect_.left, listRect_.top, listRect_.right, listRect_.bottom, 0);
    listMenu_.SetPageOffset(page);
    listMenu_.Reload();
}

bool CBMarksDlg::OnInitDialog() {
    CADMBaseDialog::OnInitDialog();
    if (!LangManager::Instance().HasAllKeyboardLayouts()) {
        EndDialog(static_cast<i32>(platform::kIdCancel));
        return false;
    }
    BuildBookmarksMenu();
    for (AdvancedMenu* menu : std::initializer_list<AdvancedMenu*>{
             &listMenu_, &frameMenu_, &nameKeyboard_, &searchKeyboard_, &actionMenu_}) {
        menu->SetImageCache(&ImageCache::Instance());
    }
    const std::u16string_view layout =
        GetCodePage() == 1251 ? std::u16string_view(u"alpha-ru-cap") : u"alpha-eng-cap";
    frameMenu_.LoadMenu(u"bookmarks", false);
    listMenu_.LoadMenu(kGeneratedBookmarks, false);
    nameKeyboard_.LoadMenu(layout, false);
    nameKeyboard_.SetControlButtonsName(u"fullkeyboard");
    if (searchMode_) {
        searchKeyboard_.LoadMenu(layout, false);
        searchKeyboard_.SetControlButtonsName(u"fullkeyboard");
        searchKeyboard_.SetContent(&bookmarkContent_, ContentEnumerator::BookmarksWord(), nullptr);
        searchKeyboard_.SetT9Mode(fastInput_);
        actionMenu_.LoadMenu(u"bmaction", false);
    }
    state_ = kChoosing;
    ready_ = true;
    SetFullScreen(true);
    if (platform::Window* window = GetWindow()) {
        const platform::Rect client = window->ClientRect();
        ResizeMenu(client.right, client.bottom);
    }
    if (state_ == kChoosing) ActivateRestingMenu();
    stepScope_.emplace([this](std::size_t line) { TraceStep(line); });
    TraceStep(0);
    return true;
}

void CBMarksDlg::OnDestroy() {
    stepScope_.reset();
    CADMBaseDialog::OnDestroy();
}

void CBMarksDlg::TraceStep(std::size_t line) {
    if (Ended()) return;
    TraceMenuStepOf(line, StylusMenu(),
                    &StylusMenu() == &searchKeyboard_ ? &bookmarkContent_ : nullptr);
}

AdvancedMenu& CBMarksDlg::StylusMenu() {
    switch (state_) {
        case kEditingName:
            return nameKeyboard_;
        case kActions:
            return actionMenu_;
        default:
            if (searchMode_) return searchKeyboard_;
            return GetActiveMenu() == &frameMenu_ ? static_cast<AdvancedMenu&>(frameMenu_)
                                                  : listMenu_;
    }
}

void CBMarksDlg::SetActiveMenu(AdvancedMenu& menu) {
    AttachMenu(&menu, 0);
    MenuControl* first = FirstBookmarkControl(menu);
    menu.SetCurrentControl(first);
    menu.SetFiredControl(first);
}

void CBMarksDlg::ActivateRestingMenu() {
    if (searchMode_) {
        AttachMenu(&searchKeyboard_, 0);
    } else {
        SetActiveMenu(listMenu_.GetControls().empty() ? static_cast<AdvancedMenu&>(frameMenu_)
                                                      : listMenu_);
    }
}

void CBMarksDlg::ResizeMenu(i32 cx, i32 cy) {
    if (!ready_ || cx == 0 || cy == 0) return;
    const ScreenMetrics& metrics = GetScreenMetrics();
    const i32 width = metrics.GetWidth();
    const i32 height = metrics.GetHeight();
    const i32 top = height - LowerBandHeight(height);
    frameRect_ = {0, top, width, height};
    listRect_ = {0, 0, width, top};
    keyboardRect_ = {0, 0, width, height};
    LoadMenus();
    if (selectedId_ != -1) {
        for (const auto& control : listMenu_.GetControls()) {
            if (BookmarkIdOf(control.get(), 0) != selectedId_) continue;
            listMenu_.SetFiredControl(control.get());
            listMenu_.SetCurrentControl(control.get());
            break;
        }
    }
    if (initial_ != nullptr) {
        StartEditName();
        initial_ = nullptr;
    }
    // The keyboards keep what they show: only the list and the action buttons start afresh.
    AdvancedMenu* active = GetActiveMenu();
    if (active == &listMenu_ || active == &frameMenu_) SetActiveMenu(*active);
}

void CBMarksDlg::LoadMenus() {
    frameMenu_.Load(frameRect_.left, frameRect_.top, frameRect_.right, frameRect_.bottom, 0);
    listMenu_.Load(listRect_.left, listRect_.top, listRect_.right, listRect_.bottom, 0);
    const platform::Rect& k = keyboardRect_;
    nameKeyboard_.Load(k.left, k.top, k.right, k.bottom, kKeyboardLoadSymbols);
    if (searchMode_) {
        searchKeyboard_.Load(k.left, k.top, k.right, k.bottom, 0);
        actionMenu_.Load(k.left, k.top, k.right, k.bottom, 0);
    }
}

BookmarkNode* CBMarksDlg::GetSelectedBookmark() {
    if (!searchMode_) {
        const auto count = static_cast<i32>(sorted_.size());
        const i32 id = BookmarkIdOf(listMenu_.GetFiredControl(), count);
        return id >= 0 && id < count ? sorted_[static_cast<std::size_t>(id)] : nullptr;
    }
    const ContentEntry* entry = searchKeyboard_.GetSelectedEntry();
    if (entry == nullptr ||
        !platform::EqualIgnoringCase(entry->Key(), ContentEnumerator::BookmarksWord())) {
        return nullptr;
    }
    return ContentEnumerator::ListedBookmark(*entry);
}

void CBMarksDlg::OnBookmarkAction(std::u16string_view name) {
    const auto is = [name](std::u16string_view word) {
        return platform::EqualIgnoringCase(name, word);
    };
    if (searchMode_ && is(u"Button1")) {
        state_ = kChoosing;
        AttachMenu(&searchKeyboard_, 0);
    } else if (searchMode_ && is(u"Button2")) {
        EndDialog(static_cast<i32>(platform::kIdOk));
    } else if (is(u"start")) {
        RouteFromBookmark();
    } else if (is(u"edit")) {
        StartEditName();
    } else if (is(u"show")) {
        ShowBookmark();
    } else if (is(u"finish")) {
        RouteToBookmark();
    } else if (is(u"delete")) {
        DeleteBookmark();
    } else if (!searchMode_ && is(u"close")) {
        EndDialog(static_cast<i32>(platform::kIdOk));
    }
}

void CBMarksDlg::RouteFromBookmark() {
    const BookmarkNode* bookmark = GetSelectedBookmark();
    if (bookmark == nullptr) return;
    resultPoint_ = GetMarkPosition(*bookmark);
    if (host_.setRouteStart)
        host_.setRouteStart(resultPoint_.latitude, resultPoint_.longitude, kNoHeading);
    EndDialog(kBookmarksRoutedFrom);
}

void CBMarksDlg::RouteToBookmark() {
    const BookmarkNode* bookmark = GetSelectedBookmark();
    if (bookmark == nullptr) return;
    resultPoint_ = GetMarkPosition(*bookmark);
    if (host_.setRouteFinish) host_.setRouteFinish(resultPoint_.latitude, resultPoint_.longitude);
    EndDialog(kBookmarksRoutedTo);
}

void CBMarksDlg::ShowBookmark() {
    BookmarkNode* bookmark = GetSelectedBookmark();
    jContext* context = SearchHost::Instance().Context();
    if (bookmark == nullptr || context == nullptr) return;
    context->ClearMarks();
    bookmark->shown = true;
    resultPoint_ = GetMarkPosition(*bookmark);
    if (context->MoveToGeoPoint(resultPoint_.latitude, resultPoint_.longitude) && host_.redrawMap)
        host_.redrawMap(1);
    EndDialog(static_cast<i32>(platform::kIdOk));
}

void CBMarksDlg::StartEditName() {
    const BookmarkNode* bookmark = GetSelectedBookmark();
    if (bookmark == nullptr) return;
    state_ = kEditingName;
    const std::u16string_view name = GetMarkName(*bookmark);
    nameKeyboard_.SetText(name == u"..." ? std::u16string_view() : name);
    AttachMenu(&nameKeyboard_, 0);
}

void CBMarksDlg::DeleteBookmark() {
    BookmarkNode* bookmark = GetSelectedBookmark();
    jContext* context = SearchHost::Instance().Context();
    if (bookmark == nullptr || context == nullptr) return;
    const std::u16string name(GetMarkName(*bookmark));
    std::u16string question = host_.deleteConfirmText;
    if (const std::size_t at = question.find(u"%s"); at != std::u16string::npos)
        question.replace(at, 2, name);
    const i32 answer = platform::MessageBoxW(
        question, u"", platform::kMessageBoxOkCancel | platform::kMessageBoxIconExclamation);
    if (answer != platform::kMessageBoxAnswerOk) return;
    // The entry goes by its node before the node is freed.
    ContentEnumerator::Instance().RemoveBookmarkEntry(ContentEnumerator::BookmarksWord(), name,
                                                      bookmark);
    if (context->RemoveBookmark(bookmark) < 0) return;
    changed_ = true;
    RefreshLists();
    ActivateRestingMenu();
    if (searchMode_) {
        searchKeyboard_.SetContent(&bookmarkContent_, ContentEnumerator::BookmarksWord(), nullptr);
    }
    Repaint();
    if (searchMode_) EndDialog(static_cast<i32>(platform::kIdOk));
}

void CBMarksDlg::EndEditName(std::u16string_view fired) {
    BookmarkNode* bookmark = GetSelectedBookmark();
    const std::u16string oldName(bookmark != nullptr ? GetMarkName(*bookmark) : u"");
    const std::u16string newName = nameKeyboard_.GetText();
    const bool done = fired == u"Button_Done";
    if (done && bookmark != nullptr && newName != oldName) {
        SetMarkName(*bookmark, newName);
        ContentEnumerator& enumerator = ContentEnumerator::Instance();
        const std::u16string_view word = ContentEnumerator::BookmarksWord();
        enumerator.RemoveBookmarkEntry(word, oldName, bookmark);
        enumerator.AddEntry(word, newName, 0, bookmark);
        changed_ = true;
        RefreshLists();
        if (searchMode_) SelectRenamedEntry(newName);
    }
    if (done || fired == u"Button1") state_ = kChoosing;
    MenuControl* renamed = listMenu_.FindControl(newName);
    listMenu_.SetCurrentControl(renamed);
    listMenu_.SetFiredControl(renamed);
    if (renamed == nullptr) listMenu_.ClearResult();
    if (searchMode_) {
        AttachMenu(&searchKeyboard_, 0);
    } else {
        AttachMenu(&listMenu_, 0);
    }
    frameMenu_.ClearResult();
    frameMenu_.SetCurrentControl(nullptr);
}

void CBMarksDlg::SelectRenamedEntry(std::u16string_view name) {
    searchKeyboard_.SetContent(&bookmarkContent_, ContentEnumerator::BookmarksWord(), nullptr);
    const std::span<const u32> rows = searchKeyboard_.GetCandidates();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!platform::EqualIgnoringCase(bookmarkContent_.Entry(rows[row]).Name(), name)) continue;
        searchKeyboard_.SetSelection(static_cast<i32>(rows[row]), static_cast<i32>(row));
        searchKeyboard_.SetTopRow(static_cast<i32>(row));
        return;
    }
}

void CBMarksDlg::OnPaint() {
    platform::Window* window = GetWindow();
    if (window == nullptr) return;
    const std::unique_ptr<platform::DeviceContext> dc = window->GetDC();
    const ScreenMetrics& metrics = GetScreenMetrics();
    std::optional<platform::MemoryBitmap> buffer =
        CreatePaintBitmap(dc.get(), metrics.GetWidth(), metrics.GetHeight());
    if (!buffer) return;
    const std::unique_ptr<platform::DeviceContext> memoryDc =
        platform::CreateCompatibleDC(dc.get());
    memoryDc->SelectBitmap(buffer->Get());
    std::vector<std::pair<AdvancedMenu*, platform::Rect>> drawn;
    if (state_ == kEditingName) {
        drawn.emplace_back(&nameKeyboard_, keyboardRect_);
    } else if (state_ == kActions) {
        drawn.emplace_back(&actionMenu_, keyboardRect_);
    } else if (searchMode_) {
        drawn.emplace_back(&searchKeyboard_, keyboardRect_);
    } else {
        drawn.emplace_back(&frameMenu_, frameRect_);
        drawn.emplace_back(&listMenu_, listRect_);
    }
    for (const auto& [menu, r] : drawn) {
        menu->Draw(memoryDc.get(), r.left, r.top, r.right, r.bottom);
        platform::BitBlt(dc.get(), r.left, r.top, r.right - r.left, r.bottom - r.top,
                         memoryDc.get(), r.left, r.top);
    }
}

}  // namespace mv
