// What each screen of the full search does with the control the user fired.
#include "platform/text/text_case.h"
#include "platform/widgets/controls/dialog_template.h"
#include "search/full_search.h"
#include "search/full_search_distance.h"
#include "search/search_actions.h"

namespace mv {
namespace {

// The first screen's bookmarks dialog made its bookmark the route's finish, or its start.
constexpr i32 kBookmarkToFinish = 377;
constexpr i32 kBookmarkToStart = 378;

bool Named(std::u16string_view name, std::u16string_view expected) {
    return platform::EqualIgnoringCase(name, expected);
}

bool IsBack(std::u16string_view name) {
    return Named(name, u"Button1");
}

bool IsDone(std::u16string_view name) {
    return Named(name, u"Button_Done");
}

}  // namespace

void CFullSearch::Choose(const ContentEntry& entry) {
    chosenKey_ = entry.Key();
    chosen_ = ContentEntry(chosenKey_, entry.Name(), entry.a, entry.b, false);
    chosen_.bookmark = entry.bookmark;
}

void CFullSearch::ChooseHouse(const ContentEntry& entry) {
    houseKey_ = entry.Key();
    house_ = ContentEntry(houseKey_, entry.Name(), entry.a, entry.b, false);
}

void CFullSearch::ClearChoices() {
    house_ = ContentEntry(u"", u"", 0, 0, true);
    chosen_ = ContentEntry(u"", u"", 0, 0, true);
}

bool CFullSearch::ChooseSelectedCandidate() {
    const ContentEntry* selected = keyboard_.GetSelectedEntry();
    Choose(selected != nullptr ? *selected : ContentEntry(u"", u"", 0, 0, true));
    return !chosen_.Key().empty();
}

void CFullSearch::OnIndexControl(std::u16string_view name) {
    ClearChoices();
    if (Named(name, u"all")) {
        GoToScreen(&CFullSearch::ShowAllScreen);
    } else if (Named(name, u"addr")) {
        GoToScreen(&CFullSearch::ShowStreetScreen);
    } else if (Named(name, u"place")) {
        GoToScreen(&CFullSearch::ShowPlaceScreen);
    } else if (Named(name, u"bookmarks")) {
        OnBookmarksItem();
    } else if (IsDone(name)) {
        EndDialog(static_cast<i32>(platform::kIdCancel));
    }
}

void CFullSearch::OnPlaceControl(std::u16string_view name) {
    if (IsBack(name)) {
        GoToScreen(nullptr);
    } else if (Named(name, u"Button2")) {
        EndDialog(static_cast<i32>(platform::kIdCancel));
    } else {
        chosenType_ = name;
        GoToScreen(&CFullSearch::ShowDistanceScreen);
    }
}

void CFullSearch::OnStreetControl(std::u16string_view name) {
    if (IsBack(name)) return GoToScreen(nullptr);
    if (!IsDone(name)) return;
    SaveScreenState(u"street");
    ChooseSelectedCandidate();
    if (chosen_.Name().empty()) return;
    EraseScreenState(u"house");
    GoToScreen(&CFullSearch::ShowHouseScreen);
}

void CFullSearch::OnHouseControl(std::u16string_view name) {
    if (IsBack(name)) return GoToScreen(nullptr);
    if (!IsDone(name)) return;
    const ScreenState* state = SaveScreenState(u"house");
    if (state == nullptr) return;
    if (state->selectedEntry >= 0 &&
        static_cast<std::size_t>(state->selectedEntry) < resultList_.Count()) {
        ChooseHouse(resultList_.Entry(static_cast<u32>(state->selectedEntry)));
    } else if (state->text.empty()) {
        house_ = ContentEntry(u"", u"", 0, 0, true);
    } else {
        const ContentEntry* typed = nullptr;
        for (u32 n = 0; n < resultList_.Count() && typed == nullptr; ++n) {
            if (platform::EqualIgnoringCase(resultList_.Entry(n).Name(), state->text))
                typed = &resultList_.Entry(n);
        }
        if (typed == nullptr) return;
        ChooseHouse(*typed);
    }
    GoToScreen(&CFullSearch::ShowActionScreen);
}

void CFullSearch::OnDistanceControl(std::u16string_view name) {
    if (IsBack(name)) return GoToScreen(nullptr);
    if (!IsDone(name)) return;
    const ScreenState* state = SaveScreenState(u"distance");
    if (state == nullptr) return;
    const bool rowChosen = state->selectedEntry >= 0 &&
                           static_cast<std::size_t>(state->selectedEntry) < resultList_.Count();
    enumerator_.SetRadius(
        rowChosen ? static_cast<i32>(resultList_.Entry(static_cast<u32>(state->selectedEntry)).b)
                  : TypedSearchRadius(state->text));
    GoToScreen(&CFullSearch::ShowObjectScreen);
}

void CFullSearch::OnObjectControl(std::u16string_view name) {
    if (IsBack(name)) return GoToScreen(nullptr);
    if (!IsDone(name)) return;
    if (!ChooseSelectedCandidate()) return;
    SaveScreenState(u"object");
    house_ = ContentEntry(u"", u"", 0, 0, true);
    GoToScreen(&CFullSearch::ShowActionScreen);
}

void CFullSearch::OnAllControl(std::u16string_view name) {
    if (IsBack(name)) return GoToScreen(nullptr);
    if (!ChooseSelectedCandidate()) return;
    SaveScreenState(u"all");
    house_ = ContentEntry(u"", u"", 0, 0, true);
    // The hand-over makes the next screen's state without taking this screen's keyboard.
    rememberState_ = false;
    if (Named(chosen_.Key(), ContentEnumerator::StreetWord())) {
        OnStreetControl(name);
    } else {
        OnObjectControl(name);
    }
    rememberState_ = true;
}

void CFullSearch::RunAction(std::u16string_view name) {
    if (IsBack(name)) return GoToScreen(nullptr);
    const SearchActions actions(chosen_, house_, resultList_);
    i32 kind = 0;
    bool done = false;
    if (Named(name, u"SetStart")) {
        kind = result_.kind = kSearchSetStart;
        done = actions.SetRoutePoint(result_);
    } else if (Named(name, u"SetFinish")) {
        kind = result_.kind = kSearchSetFinish;
        done = actions.SetRoutePoint(result_);
    } else if (Named(name, u"Show")) {
        result_.kind = kSearchShow;
        done = actions.ShowResult(result_);
        kind = result_.kind;
    } else if (Named(name, u"ShowAll")) {
        result_.kind = kSearchShowAll;
        done = actions.ShowAllResults(result_);
        kind = result_.kind;
    } else if (Named(name, u"AddToBookmark")) {
        done = actions.AddToBookmarks(result_);
        kind = done ? kSearchAddToBookmark : 0;
    }
    result_.kind = done ? kind : 0;
    EndDialog(static_cast<i32>(result_.kind != 0 ? platform::kIdOk : platform::kIdCancel));
}

void CFullSearch::OnBookmarksItem() {
    result_.kind = 0;
    const SearchBookmarksOutcome outcome =
        runBookmarks ? runBookmarks(fastInput_) : SearchBookmarksOutcome{};
    if (outcome.changed && saveBookmarks) saveBookmarks();
    if (outcome.result == kBookmarkToFinish || outcome.result == kBookmarkToStart) {
        result_.kind = outcome.result == kBookmarkToFinish ? kSearchSetFinish : kSearchSetStart;
        result_.first = result_.second = outcome.point;
    }
    if (outcome.back) {
        GoToScreen(&CFullSearch::ShowIndexScreen);
    } else {
        EndDialog(static_cast<i32>(platform::kIdCancel));
    }
}

}  // namespace mv
