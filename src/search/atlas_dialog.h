#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "search/content_index.h"
#include "search/traced_menu.h"
#include "search/virt_keyboard.h"
#include "ui/menus/adm_base_dialog.h"

namespace mv {

// The full-screen dialog of the atlas: one row per map document found, ticked when the map
// belongs to the atlas, narrowed by T9; the ticks go back into the caller's records only when
// the dialog closes by "StdButtonClose" or "load", and "load" also chooses the selected map to
// open. User-interface thread only.
class CAtlasDlg : public CADMBaseDialog {
public:
    // The caller's map record: a map document's full path and whether it is in the atlas.
    struct AtlasRecord {
        std::u16string path;
        bool inAtlas = false;
    };

    explicit CAtlasDlg(platform::Display& display);
    ~CAtlasDlg() override;

    // The rows: one per record, the file name behind the last '\' or '/' shown, in the records'
    // order. The records must outlive the dialog's run.
    void FillAtlasList(std::span<AtlasRecord> records);
    // The path chosen with "load"; empty otherwise.
    const std::u16string& GetAtlasPath() const { return chosen_; }

    bool OnInitDialog() override;
    void OnDestroy() override;
    StatusCode FireCurrentControl() override;
    i32 OnControl(MenuControl* control) override;
    bool PreTranslateMessage(const platform::Message& message) override;

    VirtKeyboard& GetKeyboard() { return keyboard_; }
    const ContentIndex& GetContent() const { return content_; }

private:
    void ToggleSelected();
    void OnLoad();
    void OnClose();

    TracedMenu<VirtKeyboard> keyboard_;
    ContentIndex content_;
    std::vector<u8> checks_;
    std::vector<std::u16string> folders_;
    std::span<AtlasRecord> records_;
    std::u16string chosen_;
    std::optional<MenuStepScope> stepScope_;
};

}  // namespace mv
