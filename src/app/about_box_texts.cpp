#include "app/about_box_texts.h"

#include "app/file_version.h"
#include "app/ui_code_page.h"
#include "platform/file_time.h"
#include "platform/program_folder.h"
#include "platform/text.h"

namespace mv {

AboutMapInfo AboutMapInfoOf(const MaravelDoc& doc) {
    const MapCatalog& catalog = doc.context.catalog;
    return AboutMapInfo{
        .open = catalog.HasDocument(),
        .title = catalog.title,
        .localTitle = catalog.localTitle,
        .copyright = catalog.copyright,
        .codePage = catalog.codePage,
        .version = catalog.version,
        .subversion = catalog.subversion,
        .correctionDate = catalog.correctionDate,
        .documentPath = std::u16string(doc.context.GetDocumentPath()),
        .nextJamExpiry = doc.nextJamExpiry,
    };
}

std::optional<platform::SystemTime> ProgramFolderFileTime(std::u16string_view name) {
    const std::optional<std::filesystem::path> file =
        platform::FindFileIgnoringCase(platform::ProgramFolder(), platform::Utf16ToUtf8(name));
    return file ? platform::FileWriteLocalTime(*file) : std::nullopt;
}

AboutTexts AboutTemplateTexts(const AboutTemplate& about) {
    AboutTexts texts;
    for (const AboutControl& control : about.controls) {
        std::u16string* text = control.id == kAboutMapText              ? &texts.map
                               : control.id == kAboutMapVersionText     ? &texts.mapVersion
                               : control.id == kAboutCopyrightText      ? &texts.copyright
                               : control.id == kAboutJamsText           ? &texts.jams
                               : control.id == kAboutProgramVersionText ? &texts.program
                                                                        : nullptr;
        if (text != nullptr) *text = control.text;
    }
    return texts;
}

AboutTexts AboutBoxTexts(const MaravelDoc* doc) {
    const i32 codePage = UiCodePage();
    return FillAboutTexts(AboutTemplateTexts(AboutTemplateFor(codePage)),
                          doc != nullptr ? AboutMapInfoOf(*doc) : AboutMapInfo{},
                          ProgramFolderFileTime, GetFileVersionString(u"FileVersion"), codePage);
}

}  // namespace mv
