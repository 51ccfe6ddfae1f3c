#include "search/full_search.h"

#include "platform/widgets/controls/dialog_template.h"
#include "ui/checkpoint_log.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"

namespace mv {

CFullSearch::CFullSearch(platform::Display& display)
    : CADMBaseDialog(display), enumerator_(ContentEnumerator::Instance()) {}

CFullSearch::~CFullSearch() {
    DetachMenu();
}

std::string_view CFullSearch::ScreenName(Screen screen) {
    static constexpr std::string_view kNames[] = {"Index",    "Place",  "Street", "House",
                                                  "Distance", "Object", "All",    "Action"};
    return kNames[static_cast<std::size_t>(screen)];
}

bool CFullSearch::OnInitDialog() {
    CADMBaseDialog::OnInitDialog();
    stepScope_.emplace([this](std::size_t line) { TraceStep(line); });
    result_ = FullSearchResult{};
    if (!LangManager::Instance().HasAllKeyboardLayouts()) {
        EndDialog(static_cast<i32>(platform::kIdCancel));
        return false;
    }
    keyboard_.SetImageCache(&ImageCache::Instance());
    menu_.SetImageCache(&ImageCache::Instance());
    if (BuildTypesMenu() != kStatusOk) {
        EndDialog(static_cast<i32>(platform::kIdCancel));
        return true;
    }
    GoToScreen(&CFullSearch::ShowIndexScreen);
    CheckpointLog::Instance().Add(u"Types enumed");
    keyboard_.SelectMenu(LetterLayout());
    CheckpointLog::Instance().Add(u"Init dialog done");
    keyboard_.SetT9Mode(fastInput_);
    SetFullScreen(true);
    if (current_ != nullptr) current_->EnsureCurrentControl();
    TraceStep(0);
    return true;
}

void CFullSearch::OnDestroy() {
    stepScope_.reset();
    CADMBaseDialog::OnDestroy();
}

void CFullSearch::TraceStep(std::size_t line) {
    if (Ended() || current_ == nullptr) return;
    TraceMenuStepOf(line, *current_, current_ == &keyboard_ ? shownContent_ : nullptr);
}

void CFullSearch::DispatchToScreen(MenuControl* control) {
    if (control == nullptr) return;
    const std::u16string name = control->GetName();
    switch (screen_) {
        case Screen::kIndex:
            return OnIndexControl(name);
        case Screen::kPlace:
            return OnPlaceControl(name);
        case Screen::kStreet:
            return OnStreetControl(name);
        case Screen::kHouse:
            return OnHouseControl(name);
        case Screen::kDistance:
            return OnDistanceControl(name);
        case Screen::kObject:
            return OnObjectControl(name);
        case Screen::kAll:
            return OnAllControl(name);
        case Screen::kAction:
            return RunAction(name);
    }
}

i32 CFullSearch::OnControl(MenuControl* control) {
    DispatchToScreen(control);
    return 0;
}

void CFullSearch::FireControl(std::u16string_view name) {
    if (current_ == nullptr) return;
    const StatusCode code = current_->FireControlByName(name);
    if (FailOnMenuError(code)) return;
    if (code == kFireForDialog) {
        MenuControl* fired = current_->GetFiredControl();
        current_->SetFiredControl(nullptr);
        DispatchToScreen(fired);
    }
    Repaint();
}

StatusCode CFullSearch::FireCurrentControl() {
    if (current_ == nullptr) return kStatusOk;
    const StatusCode code = current_->ActivateCurrent();
    if (code < 0) return code;
    if (code == kFireForDialog) {
        MenuControl* fired = current_->GetFiredControl();
        current_->SetFiredControl(nullptr);
        DispatchToScreen(fired);
    }
    Repaint();
    return kStatusOk;
}

bool CFullSearch::PreTranslateMessage(const platform::Message& message) {
    if (message.kind != platform::MessageKind::kKeyDown) return false;
    if (current_ == &keyboard_) {
        switch (message.key) {
            case platform::key::kLeft:
                keyboard_.MoveLeft();
                break;
            case platform::key::kUp:
                keyboard_.SelectPrev();
                break;
            case platform::key::kRight:
                keyboard_.MoveRight();
                break;
            case platform::key::kDown:
                keyboard_.SelectNext();
                break;
            default:
                break;
        }
    }
    if (current_ == nullptr) return false;
    switch (message.key) {
        case platform::key::kEnter:
            if (FailOnMenuError(FireCurrentControl())) return true;
            break;
        case platform::key::kBack:
            current_->OnBackKey();
            break;
        case platform::key::kLeft:
        case platform::key::kUp:
        case platform::key::kRight:
        case platform::key::kDown:
            current_->NavigateByArrowKey(message.key);
            break;
        default:
            return false;
    }
    Repaint();
    return true;
}

i32 CFullSearch::AppendResultEntry(std::u16string_view group, std::u16string_view name, u32 a,
                                   u32 b, bool external) {
    if (shownContent_ == nullptr) return -1;
    return shownContent_->Append(group, name, a, b, external);
}

bool CFullSearch::OnListEntry(std::u16string_view group, const ContentItem& item, void* dialog) {
    if (dialog == nullptr) return true;
    auto& search = *static_cast<CFullSearch*>(dialog);
    const i32 n = search.AppendResultEntry(group, item.name, item.a, 0, item.external);
    if (n >= 0 && search.shownContent_ != nullptr)
        search.shownContent_->Entry(static_cast<u32>(n)).bookmark = item.bookmark;
    return true;
}

}  // namespace mv
