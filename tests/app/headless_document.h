#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/document/maravel_doc.h"
#include "app/view/maravel_view.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"
#include "support/temp_dir.h"

namespace mv::test {

// A document with its view on a headless screen, in a program folder of its own so that what
// it writes beside the program (bookmarks) stays there. The texts of the message boxes it shows
// are kept.
struct HeadlessDocument {
    explicit HeadlessDocument(DocumentHooks hooks = {})
        : display(platform::MakeHeadlessBackend(), {240, 320}),
          doc(std::move(hooks)),
          view(doc, display.MainWindow(), false) {
        view.OnSize(240, 320);
        platform::SetMessageBoxObserver(
            [this](std::u16string_view text, u32, i32) { boxes.emplace_back(text); });
    }
    ~HeadlessDocument() {
        platform::SetMessageBoxObserver(nullptr);
        platform::ClearMessageBoxAnswers();
    }
    HeadlessDocument(const HeadlessDocument&) = delete;
    HeadlessDocument& operator=(const HeadlessDocument&) = delete;

    bool OpenSampleMap() { return doc.OnOpenDocument(platform::Utf8ToUtf16(sampleMap.string())); }

    // Found before the program folder moves.
    const std::filesystem::path sampleMap = platform::ProgramFolder() / "liechtenstein.qmf";
    TempDir folder;
    ScopedProgramHome home{folder.path()};
    platform::Display display;
    MaravelDoc doc;
    MaravelView view;
    std::vector<std::u16string> boxes;
};

}  // namespace mv::test
