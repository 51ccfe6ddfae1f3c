#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/content_enumerator.h"
#include "search/content_index.h"
#include "search/full_search_result.h"
#include "search/traced_menu.h"
#include "search/virt_keyboard.h"
#include "ui/menus/adm_base_dialog.h"
#include "ui/menus/menu_trace.h"

namespace mv {

// What the bookmarks dialog run from the search's first screen ended with: its result (377 the
// chosen bookmark became the finish, 378 the start), whether the bookmarks changed, whether the
// user went back out of its list, and the chosen bookmark's point.
struct SearchBookmarksOutcome {
    i32 result = 0;
    bool changed = false;
    bool back = false;
    GeoPoint point;
};

// The full-screen search: the user walks from the first screen through streets and houses,
// object types, radii and objects, or everything at once, to the actions on what was chosen.
// Each screen shows the keyboard with its candidate list or a plain menu of the language packs;
// Back returns along the screens entered, and the keyboard screens keep their text, selection
// and scroll for when the user comes back. User-interface thread only.
class CFullSearch : public CADMBaseDialog {
public:
    enum class Screen : u8 { kIndex, kPlace, kStreet, kHouse, kDistance, kObject, kAll, kAction };

    // What a keyboard screen keeps while the user is on later screens.
    struct ScreenState {
        bool t9Mode = false;
        std::u16string text;
        i32 topRow = 0;
        i32 selectedEntry = -1;
        i32 selectedRow = -1;
    };

    explicit CFullSearch(platform::Display& display);
    ~CFullSearch() override;

    void SetFastInput(bool on) { fastInput_ = on; }
    // The result once DoModal has returned: its kind (0 none).
    const FullSearchResult& GetResult() const { return result_; }

    // The bookmarks dialog of the first screen's "bookmarks"; unset, it closes at once. And
    // how the bookmarks are written when it changed them.
    std::function<SearchBookmarksOutcome(bool fastInput)> runBookmarks;
    std::function<void()> saveBookmarks;

    Screen GetScreen() const { return screen_; }
    std::size_t GetHistorySize() const { return history_.size(); }
    VirtKeyboard& GetKeyboard() { return keyboard_; }
    const ContentIndex& GetResultList() const { return resultList_; }
    const ContentEntry& GetChosenEntry() const { return chosen_; }
    const ContentEntry& GetHouseEntry() const { return house_; }
    const ScreenState* FindScreenState(std::u16string_view key) const;
    // The control named so on the screen shown, fired as the user's tap does.
    void FireControl(std::u16string_view name);
    // The screen's name as the trace tells it.
    static std::string_view ScreenName(Screen screen);

    bool OnInitDialog() override;
    void OnDestroy() override;
    StatusCode FireCurrentControl() override;
    i32 OnControl(MenuControl* control) override;
    bool PreTranslateMessage(const platform::Message& message) override;

    // Appends an entry to the list the keyboard shows; the radius search's callback.
    i32 AppendResultEntry(std::u16string_view group, std::u16string_view name, u32 a, u32 b,
                          bool external);
    static bool OnListEntry(std::u16string_view group, const ContentItem& item, void* dialog);

private:
    using ScreenEntry = void (CFullSearch::*)();
    using ControlHandler = void (CFullSearch::*)(std::u16string_view name);

    // The step line of the menu shown and, on a keyboard, what it shows.
    void TraceStep(std::size_t line);

    // Screens (full_search_screens.cpp).
    void ShowScreen(AdvancedMenu& menu, std::u16string_view menuName, u32 options);
    // Runs `entry` after adding it to the history; null goes back one screen.
    void GoToScreen(ScreenEntry entry);
    void EnterScreen(Screen screen);
    void ShowIndexScreen();
    void ShowPlaceScreen();
    void ShowStreetScreen();
    void ShowHouseScreen();
    void ShowDistanceScreen();
    void ShowObjectScreen();
    void ShowAllScreen();
    void ShowActionScreen();
    void ShowKeyboard(ContentIndex& content, std::u16string_view group,
                      std::u16string_view promptKey, u32 options);
    // The letters over the program's search content, radius none, first candidate selected.
    void ShowContentKeyboard(std::u16string_view group, std::u16string_view promptKey);
    void SelectFirstCandidate();
    ScreenState* SaveScreenState(std::u16string_view key);
    void RestoreScreenState(std::u16string_view key);
    void EraseScreenState(std::u16string_view key);
    std::u16string_view LetterLayout() const;
    // Builds "GeneratedTypes" from the content's object types and lists: 0 or a failure code.
    StatusCode BuildTypesMenu();

    // Control handlers (full_search_controls.cpp).
    void OnIndexControl(std::u16string_view name);
    void OnPlaceControl(std::u16string_view name);
    void OnStreetControl(std::u16string_view name);
    void OnHouseControl(std::u16string_view name);
    void OnDistanceControl(std::u16string_view name);
    void OnObjectControl(std::u16string_view name);
    void OnAllControl(std::u16string_view name);
    void RunAction(std::u16string_view name);
    void OnBookmarksItem();
    void DispatchToScreen(MenuControl* control);
    // The keyboard's selected candidate becomes the chosen entry: false when it has no key.
    bool ChooseSelectedCandidate();
    void Choose(const ContentEntry& entry);
    void ChooseHouse(const ContentEntry& entry);
    void ClearChoices();

    TracedMenu<VirtKeyboard> keyboard_;
    TracedMenu<AdvancedMenuEx> menu_;
    AdvancedMenu* current_ = nullptr;
    u32 loadOptions_ = 0;
    std::u16string chosenType_;
    Screen screen_ = Screen::kIndex;
    std::vector<ScreenEntry> history_;
    ContentEnumerator& enumerator_;
    FullSearchResult result_;
    // The chosen entries keep their own key and name.
    std::u16string chosenKey_;
    ContentEntry chosen_{u"", u"", 0, 0, true};
    std::u16string houseKey_;
    ContentEntry house_{u"", u"", 0, 0, true};
    bool fastInput_ = false;
    ContentIndex resultList_;
    ContentIndex* shownContent_ = nullptr;
    bool rememberState_ = true;
    std::map<std::u16string, ScreenState, std::less<>> states_;
    // Set while the dialog runs: the script lines played in its loop are traced.
    std::optional<MenuStepScope> stepScope_;
};

}  // namespace mv
