#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/dialogs/dialog_box.h"

namespace mv::platform {

// The size of a property sheet's page at 96 dots per inch: what is left of a 240x320 screen
// under the sheet's caption and tabs and over its OK and Cancel.
inline constexpr Size kPropertyPageSize{238, 250};
// The command of the tab of page N is kFirstPropertySheetTab + N.
inline constexpr u32 kFirstPropertySheetTab = 0x3020;

// One page of a sheet: its controls and its handler, which hears its start when the page is first
// shown, its commands, and the sheet's OK (kApply) and Cancel (kReset) once it has been shown.
struct PropertyPage {
    DialogTemplate dialog;
    DialogHandler handler;
};

// A modal dialog of pages behind tabs, with OK and Cancel under them. A page is made when it is
// first shown. OK asks each page made, in order, to apply; one that refuses is shown and the sheet
// stays open. Cancel resets each page made. User-interface thread only.
class PropertySheet {
public:
    PropertySheet(std::u16string caption, std::vector<PropertyPage> pages, std::size_t startPage,
                  std::u16string okText, std::u16string cancelText);
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;
    ~PropertySheet();

    // Shows the sheet centred on the screen of `owner`'s display, on the start page, and runs its
    // modal loop; kIdOk or kIdCancel, -1 without a display.
    i32 DoModal(HWND owner);
    // The page shown last.
    std::size_t ActivePage() const { return active_; }

private:
    bool Handle(Dialog& frame, const DialogEvent& event);
    void ShowPage(Dialog& frame, std::size_t index);
    DialogTemplate FrameTemplate(std::u16string_view okText, std::u16string_view cancelText) const;

    std::u16string caption_;
    std::vector<PropertyPage> pages_;
    DialogTemplate frame_;
    // Each page once shown, in page order.
    std::vector<std::unique_ptr<Dialog>> made_;
    std::size_t active_ = 0;
};

// What a sheet's observer hears: a page shown (`page`), and the sheet's end with OK or Cancel.
struct PropertySheetReport {
    enum class Kind { kPage, kEnd };
    Kind kind = Kind::kPage;
    std::u16string_view caption;
    std::size_t page = 0;
    bool ok = false;
};
using PropertySheetObserver = std::function<void(const PropertySheetReport& report)>;
// nullptr stops the reports. User-interface thread only.
void SetPropertySheetObserver(PropertySheetObserver observer);

}  // namespace mv::platform
