#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/files/program_folder.h"
#include "platform/scripts/input_script.h"
#include "platform/text/text.h"
#include "support/golden_image.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"
#include "ui/menus/adm_base_dialog.h"

namespace mv {
namespace {

// The packs the build installs beside the programs, in English, with their skins.
struct InstalledPacks {
    InstalledPacks() {
        LangManager& manager = LangManager::Instance();
        manager.Unload();
        manager.SetLanguage(1252);
        manager.ScanLangPacks(platform::ProgramFolder() / "LangPack");
    }
    ~InstalledPacks() {
        LangManager::Instance().Unload();
        ImageCache::Instance().Clear();
    }
};

// A dialog on one installed menu that keeps the screen as it stands once the loop has nothing
// more to do.
class ShownMenuDialog : public CADMBaseDialog {
public:
    ShownMenuDialog(platform::Display& display, std::u16string name, bool skins)
        : CADMBaseDialog(display), name_(std::move(name)), skins_(skins) {}
    ~ShownMenuDialog() override { DetachMenu(); }

    bool OnInitDialog() override {
        CADMBaseDialog::OnInitDialog();
        menu_.SetImageCache(skins_ ? &ImageCache::Instance() : nullptr);
        menu_.LoadMenu(name_, false);
        AttachMenu(&menu_, 0);
        const platform::Rect client = GetWindow()->ClientRect();
        ResizeMenu(client.right, client.bottom);
        return true;
    }
    void OnInputEnded() override {
        const platform::Bitmap16& screen = GetDisplay().GetScreen().Pixels();
        pixels.assign(screen.pixels, screen.pixels + screen.width * screen.height);
        shown = screen;
        shown.pixels = pixels.data();
    }

    std::vector<u16> pixels;
    platform::Bitmap16 shown;

private:
    AdvancedMenu menu_;
    std::u16string name_;
    bool skins_;
};

TEST(MenuGolden, MenusLookAsBeforeAtEverySizeWithSkinsAndPlain) {
    const struct {
        platform::Size size;
        const char* dpi;
    } screens[] = {{{240, 320}, "96"}, {{320, 240}, "96"}, {{480, 640}, "192"}};
    for (const auto& screen : screens) {
        const std::string side =
            std::to_string(screen.size.cx) + "x" + std::to_string(screen.size.cy);
        const test::ScopedEnv size("MARAVEL_SCREEN", side);
        const test::ScopedEnv dpi("MARAVEL_DPI", std::string(screen.dpi));
        for (const char16_t* menu : {u"index", u"GeneratedCommandMenu"}) {
            for (const bool skins : {true, false}) {
                const std::string name = "menu_" + platform::Utf16ToUtf8(menu) + "_" + side +
                                         (skins ? "_skins" : "_plain");
                SCOPED_TRACE(name);
                const InstalledPacks packs;
                test::ManualClock clock;
                platform::Display display(platform::MakeHeadlessBackend(), screen.size);
                ShownMenuDialog dialog(display, menu, skins);
                display.MainWindow().SetHandler([&](platform::Window&, const platform::Message& m) {
                    if (m.kind == platform::MessageKind::kPosted) dialog.DoModal();
                });
                std::string error;
                const auto steps = platform::ParseInputScript("command 1\n", error);
                ASSERT_TRUE(platform::RunInputScript(display, clock, *steps, error)) << error;
                ASSERT_FALSE(dialog.pixels.empty());
                EXPECT_TRUE(test::MatchesGolden(dialog.shown, MARAVEL_GOLDEN_DIR, name));
            }
        }
    }
}

}  // namespace
}  // namespace mv
