#include "platform/widgets/dialogs/property_sheet.h"

#include "platform/widgets/controls/dialog_metrics.h"

namespace mv::platform {
namespace {

// The sheet's client area: tabs over the page, the buttons under it.
constexpr i32 kSheetTabHeight = 20;
constexpr i32 kSheetButtonWidth = 60;
constexpr i32 kSheetButtonHeight = 20;
constexpr i32 kSheetButtonGap = 4;
constexpr Size kSheetClient{kPropertyPageSize.cx, kSheetTabHeight + kPropertyPageSize.cy +
                                                      2 * kSheetButtonGap + kSheetButtonHeight};

PropertySheetObserver sheetObserver;

void ReportSheet(const PropertySheetReport& report) {
    if (sheetObserver) sheetObserver(report);
}

}  // namespace

PropertySheet::PropertySheet(std::u16string caption, std::vector<PropertyPage> pages,
                             std::size_t startPage, std::u16string okText,
                             std::u16string cancelText)
    : caption_(std::move(caption)),
      pages_(std::move(pages)),
      made_(pages_.size()),
      active_(startPage < pages_.size() ? startPage : 0) {
    frame_ = FrameTemplate(okText, cancelText);
}

PropertySheet::~PropertySheet() = default;

DialogTemplate PropertySheet::FrameTemplate(std::u16string_view okText,
                                            std::u16string_view cancelText) const {
    DialogTemplate frame;
    frame.caption = caption_;
    frame.size = kSheetClient;
    frame.observed = false;
    const i32 count = static_cast<i32>(pages_.size());
    for (i32 i = 0; i < count; ++i) {
        const i32 left = kSheetClient.cx * i / count;
        const i32 right = kSheetClient.cx * (i + 1) / count;
        frame.controls.push_back(DialogControl{
            DialogControl::Kind::kTab, kFirstPropertySheetTab + static_cast<u32>(i),
            Rect{left, 0, right, kSheetTabHeight},
            pages_[static_cast<std::size_t>(i)].dialog.caption, DialogIcon::kApplication});
    }
    const i32 top = kSheetClient.cy - kSheetButtonGap - kSheetButtonHeight;
    const i32 middle = kSheetClient.cx / 2;
    frame.controls.push_back(DialogControl{DialogControl::Kind::kButton, kIdOk,
                                           Rect{middle - kSheetButtonGap - kSheetButtonWidth, top,
                                                middle - kSheetButtonGap, top + kSheetButtonHeight},
                                           std::u16string(okText), DialogIcon::kApplication});
    frame.controls.push_back(
        DialogControl{DialogControl::Kind::kButton, kIdCancel,
                      Rect{middle + kSheetButtonGap, top,
                           middle + kSheetButtonGap + kSheetButtonWidth, top + kSheetButtonHeight},
                      std::u16string(cancelText), DialogIcon::kApplication});
    return frame;
}

i32 PropertySheet::DoModal(HWND owner) {
    return DialogBox(frame_, owner, [this](Dialog& frame, const DialogEvent& event) {
        return Handle(frame, event);
    });
}

void PropertySheet::ShowPage(Dialog& frame, std::size_t index) {
    if (index >= pages_.size()) return;
    std::unique_ptr<Dialog>& page = made_[index];
    if (page == nullptr) {
        const Point origin{DialogBorder(),
                           DialogBorder() + DialogCaptionHeight() + DialogScaled(kSheetTabHeight)};
        page = std::make_unique<Dialog>(frame.GetWindow(), origin, pages_[index].dialog,
                                        pages_[index].handler);
        if (page->Handler()) page->Handler()(*page, DialogEvent{.kind = DialogEvent::Kind::kInit});
    }
    if (made_[active_] != nullptr && active_ != index) made_[active_]->GetWindow().Show(false);
    frame.CheckDlgButton(kFirstPropertySheetTab + static_cast<u32>(active_), false);
    active_ = index;
    frame.CheckDlgButton(kFirstPropertySheetTab + static_cast<u32>(index), true);
    page->GetWindow().Show(true);
    frame.ShowInside(page.get());
    ReportSheet(PropertySheetReport{
        .kind = PropertySheetReport::Kind::kPage, .caption = caption_, .page = index, .ok = false});
}

bool PropertySheet::Handle(Dialog& frame, const DialogEvent& event) {
    if (event.kind == DialogEvent::Kind::kInit) {
        ShowPage(frame, active_);
        return true;
    }
    if (event.kind != DialogEvent::Kind::kCommand) return false;
    const u32 id = event.command;
    if (id >= kFirstPropertySheetTab && id - kFirstPropertySheetTab < pages_.size()) {
        if (id - kFirstPropertySheetTab != active_) ShowPage(frame, id - kFirstPropertySheetTab);
        return true;
    }
    if (id != kIdOk && id != kIdCancel) return false;
    const DialogEvent::Kind pageEvent =
        id == kIdOk ? DialogEvent::Kind::kApply : DialogEvent::Kind::kReset;
    for (std::size_t i = 0; i < made_.size(); ++i) {
        Dialog* page = made_[i].get();
        if (page == nullptr || !page->Handler()) continue;
        const bool taken = page->Handler()(*page, DialogEvent{.kind = pageEvent});
        if (id == kIdOk && !taken) {
            if (i != active_) ShowPage(frame, i);
            return true;
        }
    }
    frame.ShowInside(nullptr);
    frame.EndDialog(static_cast<i32>(id));
    ReportSheet(PropertySheetReport{.kind = PropertySheetReport::Kind::kEnd,
                                    .caption = caption_,
                                    .page = active_,
                                    .ok = id == kIdOk});
    return true;
}

void SetPropertySheetObserver(PropertySheetObserver observer) {
    sheetObserver = std::move(observer);
}

}  // namespace mv::platform
