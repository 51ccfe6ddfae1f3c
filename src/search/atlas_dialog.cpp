#include "search/atlas_dialog.h"

#include "platform/widgets/controls/dialog_template.h"
#include "search/search_engine.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

// The keyboard as the atlas lays it out: the list alone, without row numbers.
constexpr u32 kAtlasLoadFlags = kMenuLoadEmpty | kKeyboardLoadNoRowNumbers;
// Every row is in the group with the empty name.
constexpr std::u16string_view kAtlasGroup = u"";

}  // namespace

CAtlasDlg::CAtlasDlg(platform::Display& display) : CADMBaseDialog(display) {
    RegisterHandler(u"load", [this] { OnLoad(); });
    RegisterHandler(u"StdButtonClose", [this] { OnClose(); });
    RegisterHandler(u"setcheck", [this] { ToggleSelected(); });
}

CAtlasDlg::~CAtlasDlg() {
    DetachMenu();
}

void CAtlasDlg::FillAtlasList(std::span<AtlasRecord> records) {
    records_ = records;
    content_.RemoveAll();
    folders_.clear();
    checks_.clear();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::u16string& path = records[i].path;
        const std::size_t slash = path.find_last_of(u"\\/");
        const bool inFolder = slash != std::u16string::npos;
        folders_.push_back(inFolder ? path.substr(0, slash) : std::u16string());
        content_.Append(kAtlasGroup, inFolder ? path.substr(slash + 1) : path, static_cast<u32>(i),
                        0, false);
        checks_.push_back(records[i].inAtlas ? 1 : 0);
    }
    if (const ContentGroup* group = content_.FindGroup(kAtlasGroup))
        SEngine::BuildWordLists(content_, *group);
}

bool CAtlasDlg::OnInitDialog() {
    CADMBaseDialog::OnInitDialog();
    if (!LangManager::Instance().HasAllKeyboardLayouts()) {
        OnCancel();
        return false;
    }
    keyboard_.SetImageCache(&ImageCache::Instance());
    if (keyboard_.LoadMenu(u"atlas", false) != kStatusOk) {
        OnCancel();
        return false;
    }
    keyboard_.SetContent(&content_, kAtlasGroup, checks_.data());
    keyboard_.SetT9Mode(true);
    keyboard_.SetEnterControl(u"setcheck");
    AttachMenu(&keyboard_, kAtlasLoadFlags);
    chosen_.clear();
    if (platform::Window* window = GetWindow()) {
        const platform::Rect client = window->ClientRect();
        ResizeMenu(client.right, client.bottom);
    }
    keyboard_.SetSelection(0, 0);
    stepScope_.emplace([this](std::size_t line) {
        if (!Ended()) TraceMenuStepOf(line, keyboard_, &content_);
    });
    TraceMenuStepOf(0, keyboard_, &content_);
    return true;
}

void CAtlasDlg::OnDestroy() {
    stepScope_.reset();
    CADMBaseDialog::OnDestroy();
}

void CAtlasDlg::ToggleSelected() {
    // The selected entry, not the selected row's number: rows are narrowed by the typing.
    keyboard_.SetCheck(-1, false, true);
    Repaint();
}

void CAtlasDlg::OnLoad() {
    if (const ContentEntry* entry = keyboard_.GetSelectedEntry(); entry != nullptr) {
        chosen_ = entry->a < records_.size() ? records_[entry->a].path : std::u16string();
    }
    OnClose();
}

void CAtlasDlg::OnClose() {
    if (checks_.size() == records_.size()) {
        for (std::size_t i = 0; i < records_.size(); ++i)
            records_[i].inAtlas = checks_[i] != 0;
    }
    EndDialog(static_cast<i32>(platform::kIdOk));
}

i32 CAtlasDlg::OnControl(MenuControl*) {
    EndDialog(static_cast<i32>(platform::kIdOk));
    return 0;
}

StatusCode CAtlasDlg::FireCurrentControl() {
    if (GetMenu() == nullptr) return CADMBaseDialog::FireCurrentControl();
    const StatusCode code = keyboard_.ActivateCurrent();
    if (code == kFireRepaint) {
        Repaint();
        return kStatusOk;
    }
    return CADMBaseDialog::FireCurrentControl();
}

bool CAtlasDlg::PreTranslateMessage(const platform::Message& message) {
    if (message.kind == platform::MessageKind::kKeyDown) {
        switch (message.key) {
            case platform::key::kUp:
                keyboard_.SelectPrev();
                Repaint();
                break;
            case platform::key::kDown:
                keyboard_.SelectNext();
                Repaint();
                break;
            case platform::key::kEnter:
                // The base would fire the Enter control, "setcheck", and toggle it back.
                ToggleSelected();
                return true;
            case platform::key::kLeft:
            case platform::key::kRight:
                ToggleSelected();
                break;
            default:
                break;
        }
    }
    return CADMBaseDialog::PreTranslateMessage(message);
}

}  // namespace mv
