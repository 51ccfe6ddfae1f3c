#include "platform/widgets/dialogs/property_sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace mv::platform {
namespace {

// Three pages, each with one box; what each page hears is recorded as "PAGE EVENT"; page 1
// refuses the first OK it hears.
struct SheetRun {
    SheetRun() : display(MakeHeadlessBackend(), Size{240, 320}) {
        SetPropertySheetObserver([this](const PropertySheetReport& report) {
            reports.push_back(report.kind == PropertySheetReport::Kind::kEnd
                                  ? (report.ok ? "end ok" : "end cancel")
                                  : Utf16ToUtf8(report.caption) + " page " +
                                        std::to_string(report.page));
        });
    }
    ~SheetRun() { SetPropertySheetObserver(nullptr); }

    PropertyPage Page(int index) {
        DialogTemplate page{.id = static_cast<u32>(500 + index),
                            .caption = u"Page " + Utf8ToUtf16(std::to_string(index)),
                            .size = kPropertyPageSize,
                            .controls = {{DialogControl::Kind::kCheck,
                                          40,
                                          {4, 4, 200, 20},
                                          u"Box",
                                          DialogIcon::kApplication}}};
        return {
            page, [this, index](Dialog&, const DialogEvent& event) {
                const char* names[] = {"init", "command", "key", "apply", "reset"};
                heard.push_back(std::to_string(index) + " " + names[static_cast<int>(event.kind)]);
                if (event.kind == DialogEvent::Kind::kApply && index == 1 && !refused) {
                    refused = true;
                    return false;
                }
                return true;
            }};
    }

    // Runs a sheet of three pages from `start`, fed one line of `steps` at a time.
    i32 Run(std::size_t start, std::vector<std::function<void()>> steps, std::size_t* active) {
        PropertySheet sheet(u"Sheet", {Page(0), Page(1), Page(2)}, start, u"OK", u"Cancel");
        std::size_t next = 0;
        display.SetModalFeed([&] {
            if (next == steps.size()) return false;
            steps[next++]();
            display.PumpMessages();
            return true;
        });
        const i32 result = sheet.DoModal(&display.MainWindow());
        display.SetModalFeed({});
        *active = sheet.ActivePage();
        return result;
    }

    Display display;
    std::vector<std::string> heard;
    std::vector<std::string> reports;
    bool refused = false;
};

void ShowPage(u32 page) {
    EXPECT_TRUE(PressDialogControl(kFirstPropertySheetTab + page));
}

TEST(PropertySheet, PagesAreMadeWhenFirstShownAndOnlyThoseMadeHearOkOrCancel) {
    SheetRun run;
    std::size_t active = 0;
    const i32 result = run.Run(0,
                               {[] { ShowPage(2); },
                                [] {
                                    EXPECT_TRUE(InnermostDialog()->SetControl(40, u"1"));
                                    EXPECT_EQ(InnermostDialog()->Shown().Template().id, 502u);
                                },
                                [] { EXPECT_TRUE(PressDialogControl(kIdCancel)); }},
                               &active);
    EXPECT_EQ(result, static_cast<i32>(kIdCancel));
    EXPECT_EQ(active, 2u);
    EXPECT_EQ(run.heard,
              (std::vector<std::string>{"0 init", "2 init", "2 command", "0 reset", "2 reset"}));
    EXPECT_EQ(run.reports,
              (std::vector<std::string>{"Sheet page 0", "Sheet page 2", "end cancel"}));
}

TEST(PropertySheet, APageThatRefusesOkIsShownAndTheSheetStaysOpen) {
    SheetRun run;
    std::size_t active = 0;
    const i32 result = run.Run(
        1,
        {[] { ShowPage(0); }, [] { PressDialogControl(kIdOk); }, [] { PressDialogControl(kIdOk); }},
        &active);
    EXPECT_EQ(result, static_cast<i32>(kIdOk));
    EXPECT_EQ(active, 1u);
    EXPECT_EQ(run.heard, (std::vector<std::string>{"1 init", "0 init", "0 apply", "1 apply",
                                                   "0 apply", "1 apply"}));
    EXPECT_EQ(run.reports,
              (std::vector<std::string>{"Sheet page 1", "Sheet page 0", "Sheet page 1", "end ok"}));
}

TEST(PropertySheet, AStartPageBeyondThePagesOpensTheFirstAndTheEndOfInputCancels) {
    SheetRun run;
    std::size_t active = 9;
    EXPECT_EQ(run.Run(7, {}, &active), static_cast<i32>(kIdCancel));
    EXPECT_EQ(active, 0u);
    EXPECT_EQ(run.heard, (std::vector<std::string>{"0 init", "0 reset"}));
}

}  // namespace
}  // namespace mv::platform
