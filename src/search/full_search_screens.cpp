// The screens of the full search: what each shows as it is entered, the way back, and the
// keyboard states kept for the way back.
#include <algorithm>

#include "platform/text/text_case.h"
#include "search/full_search.h"
#include "search/full_search_distance.h"
#include "search/open_map_lists.h"
#include "search/search_engine.h"
#include "search/search_host.h"
#include "ui/checkpoint_log.h"
#include "ui/lang/lang_manager.h"
#include "ui/menus/dialog_services.h"
#include "ui/menus/menu_name_escape.h"
#include "ui/menus/menu_trace.h"
#include "ui/xml/tiny_xml_document.h"

namespace mv {
namespace {

constexpr std::u16string_view kStreetState = u"street";
constexpr std::u16string_view kHouseState = u"house";
constexpr std::u16string_view kDistanceState = u"distance";
constexpr std::u16string_view kObjectState = u"object";
constexpr std::u16string_view kAllState = u"all";
constexpr std::u16string_view kTotalGroup = u"total";
// The distance screen's rows stand in the group with the empty name.
constexpr std::u16string_view kDistanceGroup = u"";
constexpr u32 kHouseOptions = kKeyboardLoadNoRowNumbers;
constexpr u32 kDistanceOptions = kKeyboardLoadNoRowNumbers | kMenuLoadEmpty;

void ScreenCheckpoint(std::u16string_view label) {
    CheckpointLog::Instance().Add(label);
}

std::u16string_view Translated(std::u16string_view key) {
    return LangManager::Instance().Translate(key);
}

}  // namespace

std::u16string_view CFullSearch::LetterLayout() const {
    return GetCodePage() == 1251 ? u"alpha-ru-cap" : u"alpha-eng-cap";
}

void CFullSearch::ShowScreen(AdvancedMenu& menu, std::u16string_view menuName, u32 options) {
    loadOptions_ = options;
    current_ = &menu;
    AttachMenu(&menu, options);
    if (FailOnMenuError(menu.LoadMenu(menuName, false))) return;
    const ScreenMetrics& metrics = GetScreenMetrics();
    ResizeMenu(metrics.GetWidth(), metrics.GetHeight());
}

void CFullSearch::GoToScreen(ScreenEntry entry) {
    if (entry != nullptr) {
        history_.push_back(entry);
        (this->*entry)();
        return;
    }
    if (history_.size() < 2) return;
    history_.pop_back();
    (this->*history_.back())();
}

void CFullSearch::EnterScreen(Screen screen) {
    Repaint();
    screen_ = screen;
    MenuTrace("screen " + std::string(ScreenName(screen)));
}

void CFullSearch::ShowIndexScreen() {
    ShowScreen(menu_, u"index", 0);
    resultList_.RemoveAll();
    EnterScreen(Screen::kIndex);
}

void CFullSearch::ShowPlaceScreen() {
    enumerator_.SetRadius(0);
    ShowScreen(menu_, u"GeneratedTypes", 0);
    EraseScreenState(kDistanceState);
    EnterScreen(Screen::kPlace);
}

void CFullSearch::ShowKeyboard(ContentIndex& content, std::u16string_view group,
                               std::u16string_view promptKey, u32 options) {
    shownContent_ = &content;
    keyboard_.SetContent(&content, group, nullptr);
    keyboard_.SetPrompt(Translated(promptKey));
    keyboard_.SetT9Mode(fastInput_);
    ShowScreen(keyboard_, options == 0 ? LetterLayout() : u"numeric", options);
}

void CFullSearch::ShowContentKeyboard(std::u16string_view group, std::u16string_view promptKey) {
    enumerator_.SetRadius(0);
    ContentIndex& content = enumerator_.GetContentIndex();
    content.GetGroup(group, true);
    shownContent_ = &content;
    keyboard_.SetContent(&content, group, nullptr);
    keyboard_.SetPrompt(Translated(promptKey));
    keyboard_.SetT9Mode(fastInput_);
    ScreenCheckpoint(u"Keyboard inited");
    ShowScreen(keyboard_, LetterLayout(), 0);
    SelectFirstCandidate();
    keyboard_.SetT9Mode(fastInput_);
}

void CFullSearch::ShowStreetScreen() {
    CheckpointLog::Instance().Reset();
    ShowContentKeyboard(ContentEnumerator::StreetWord(), u"@select street");
    RestoreScreenState(kStreetState);
    EraseScreenState(kHouseState);
    ScreenCheckpoint(u"Screen created");
    EnterScreen(Screen::kStreet);
}

void CFullSearch::ShowHouseScreen() {
    if (GetMapCatalog() == nullptr || ContentEnumerator::FirstContentCell() == nullptr) return;
    resultList_.RemoveAll();
    shownContent_ = &resultList_;
    const std::u16string group(Translated(u"@house"));
    // A street without a record, or one that cannot be read, has no houses to offer.
    if (const std::optional<EngineVector<u8>> record = ReadAddressRecord(chosen_.a)) {
        for (u32 house = 1;; ++house) {
            const std::optional<AddressEntry> entry = AddressRecordEntry(*record, house);
            if (!entry) break;
            AppendResultEntry(group, HouseNumberText(entry->number), house, 0, false);
        }
    }
    if (ContentGroup* houses = resultList_.GetGroup(group, true)) {
        SEngine::BuildWordLists(resultList_, *houses);
        SEngine::SortGroup(resultList_, *houses, 0);
    }
    keyboard_.SetContent(&resultList_, group, nullptr);
    keyboard_.SetPrompt(Translated(u"@select house"));
    // House numbers are typed as they are written.
    keyboard_.SetT9Mode(fastInput_);
    keyboard_.SetT9Mode(false);
    ShowScreen(keyboard_, u"numeric", kHouseOptions);
    keyboard_.SetSelection(-1, -1);
    RestoreScreenState(kHouseState);
    EnterScreen(Screen::kHouse);
}

void CFullSearch::ShowDistanceScreen() {
    resultList_.RemoveAll();
    shownContent_ = &resultList_;
    AppendResultEntry(kDistanceGroup, Translated(u"@everywhere"), 0, 0, false);
    const std::u16string_view within = Translated(u"@within");
    for (const i32 metres : kSearchRadii)
        AppendResultEntry(kDistanceGroup, WithinRowText(within, metres), 0,
                          static_cast<u32>(metres), false);
    if (ContentGroup* rows = resultList_.GetGroup(kDistanceGroup, true))
        SEngine::BuildWordLists(resultList_, *rows);
    ClearChoices();
    ShowKeyboard(resultList_, kDistanceGroup, u"@select distance", kDistanceOptions);
    RestoreScreenState(kDistanceState);
    if (keyboard_.GetSelectedEntryNumber() < 0) keyboard_.SetSelection(0, 0);
    EraseScreenState(kObjectState);
    EnterScreen(Screen::kDistance);
}

void CFullSearch::ShowObjectScreen() {
    ContentIndex* content = &enumerator_.GetContentIndex();
    if (enumerator_.GetRadius() != 0) {
        resultList_.RemoveAll();
        content = &resultList_;
        shownContent_ = content;
        const auto* type = enumerator_.GetTypeTable().Find(chosenType_);
        enumerator_.LoadLists(chosenType_, type != nullptr ? type->second : 0,
                              &CFullSearch::OnListEntry, this);
        if (ContentGroup* found = resultList_.GetGroup(chosenType_, true))
            SEngine::BuildWordLists(resultList_, *found);
    }
    ShowKeyboard(*content, chosenType_, u"@select object", 0);
    SelectFirstCandidate();
    RestoreScreenState(kObjectState);
    EnterScreen(Screen::kObject);
}

void CFullSearch::ShowAllScreen() {
    ShowContentKeyboard(kTotalGroup, u"@select object");
    RestoreScreenState(kAllState);
    for (const std::u16string_view later :
         {kStreetState, kHouseState, kDistanceState, kObjectState})
        EraseScreenState(later);
    EnterScreen(Screen::kAll);
}

void CFullSearch::ShowActionScreen() {
    ShowScreen(menu_, u"action", 0);
    EnterScreen(Screen::kAction);
}

void CFullSearch::SelectFirstCandidate() {
    keyboard_.SetSelection(0, 0);
    keyboard_.SelectNext();
    keyboard_.SelectPrev();
}

const CFullSearch::ScreenState* CFullSearch::FindScreenState(std::u16string_view key) const {
    const auto found = states_.find(key);
    return found != states_.end() ? &found->second : nullptr;
}

void CFullSearch::EraseScreenState(std::u16string_view key) {
    if (const auto found = states_.find(key); found != states_.end()) states_.erase(found);
}

CFullSearch::ScreenState* CFullSearch::SaveScreenState(std::u16string_view key) {
    auto found = states_.find(key);
    const bool inserted = found == states_.end();
    if (inserted) found = states_.emplace(std::u16string(key), ScreenState{}).first;
    ScreenState& state = found->second;
    if (!rememberState_) {
        if (inserted) state.t9Mode = fastInput_;
        return &state;
    }
    state.selectedEntry = keyboard_.GetSelectedEntryNumber();
    state.selectedRow = keyboard_.GetSelectedRow();
    state.text = keyboard_.GetText();
    state.t9Mode = keyboard_.GetT9Mode();
    state.topRow = keyboard_.GetTopRow();
    return &state;
}

void CFullSearch::RestoreScreenState(std::u16string_view key) {
    const ScreenState* state = FindScreenState(key);
    if (state == nullptr) return;
    // The mode first: the text's candidates are looked up in the mode it was typed in.
    keyboard_.SetT9Mode(state->t9Mode);
    keyboard_.SetText(state->text);
    if (state->selectedEntry != -1 && state->selectedRow != -1)
        keyboard_.SetSelection(state->selectedEntry, state->selectedRow);
    keyboard_.SetTopRow(state->topRow);
}

StatusCode CFullSearch::BuildTypesMenu() {
    TinyXMLDocument* document = LangManager::Instance().FindDocument(u"menu", u"GeneratedTypes");
    if (document == nullptr) return kStatusNoPointer;
    document->CursorToRoot();
    if (const StatusCode code = document->EnterPath(u"\\\\menu:name=GeneratedTypes\\items", 0);
        code != kStatusOk) {
        return code < 0 ? code : kStatusNoPointer;
    }
    if (const StatusCode code = document->RemoveAllChildren(); code != kStatusOk) return code;
    std::vector<std::u16string_view> keys;
    for (const auto& [key, value] : enumerator_.GetTypeTable())
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    for (const std::u16string_view key : keys) {
        if (platform::EqualIgnoringCase(key, ContentEnumerator::StreetWord())) continue;
        if (const StatusCode code = document->AppendChild(u"item", true); code != kStatusOk)
            return code;
        const StatusCode set = document->SetAttribute(u"name", EscapeMenuName(key));
        document->CursorToParent();
        if (set != kStatusOk) return set;
    }
    return document->CursorToParent();
}

}  // namespace mv
