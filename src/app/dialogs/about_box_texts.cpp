#include "app/dialogs/about_box_texts.h"

#include <array>

#include "app/shell/file_version.h"
#include "app/shell/ui_code_page.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/time/file_time.h"

namespace mv {
namespace {

constexpr std::array<u32, 5> kFilledControls{kAboutMapText, kAboutMapVersionText,
                                             kAboutCopyrightText, kAboutJamsText,
                                             kAboutProgramVersionText};

// The text of `texts` that control `id` shows; none for another control.
std::u16string* FilledText(AboutTexts& texts, u32 id) {
    switch (id) {
        case kAboutMapText:
            return &texts.map;
        case kAboutMapVersionText:
            return &texts.mapVersion;
        case kAboutCopyrightText:
            return &texts.copyright;
        case kAboutJamsText:
            return &texts.jams;
        case kAboutProgramVersionText:
            return &texts.program;
        default:
            return nullptr;
    }
}

}  // namespace

AboutMapInfo AboutMapInfoOf(const DocumentContext& context, u32 nextJamExpiry) {
    const MapCatalog& catalog = context.catalog;
    return AboutMapInfo{
        .open = catalog.HasDocument(),
        .title = catalog.title,
        .localTitle = catalog.localTitle,
        .copyright = catalog.copyright,
        .codePage = catalog.codePage,
        .version = catalog.version,
        .subversion = catalog.subversion,
        .correctionDate = catalog.correctionDate,
        .documentPath = std::u16string(context.GetDocumentPath()),
        .nextJamExpiry = nextJamExpiry,
    };
}

std::optional<platform::SystemTime> ProgramFolderFileTime(std::u16string_view name) {
    const std::optional<std::filesystem::path> file =
        platform::FindFileIgnoringCase(platform::ProgramFolder(), platform::Utf16ToUtf8(name));
    return file ? platform::FileWriteLocalTime(*file) : std::nullopt;
}

AboutTexts AboutTemplateTexts(const platform::DialogTemplate& about) {
    AboutTexts texts;
    for (const platform::DialogControl& control : about.controls) {
        if (std::u16string* text = FilledText(texts, control.id)) *text = control.text;
    }
    return texts;
}

AboutTexts AboutBoxTexts(const AboutMapInfo& map) {
    const i32 codePage = UiCodePage();
    return FillAboutTexts(AboutTemplateTexts(AboutTemplateFor(codePage)), map,
                          ProgramFolderFileTime, GetFileVersionString(u"FileVersion"), codePage);
}

void InitAboutBox(platform::Dialog& dialog, const AboutMapInfo& map) {
    AboutTexts texts = AboutBoxTexts(map);
    for (u32 id : kFilledControls)
        dialog.SetDlgItemText(id, *FilledText(texts, id));
}

void RunAboutBox(platform::HWND owner, const AboutMapInfo& map) {
    platform::DialogBox(AboutTemplateFor(UiCodePage()), owner,
                        [&map](platform::Dialog& dialog, const platform::DialogEvent& event) {
                            if (event.kind != platform::DialogEvent::Kind::kInit) return false;
                            InitAboutBox(dialog, map);
                            return true;
                        });
}

}  // namespace mv
