// mvtool lang: the language packs as the program loads them at start-up, listed, or asked
// questions by actions.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "lang_actions.h"
#include "pack_options.h"
#include "platform/text/text.h"
#include "search/lang_manager_startup.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"

namespace mv::tool {
namespace {

std::string Narrow(std::u16string_view text) {
    return platform::Utf16ToUtf8(text);
}

void ListPacks(const std::vector<std::pair<std::string, bool>>& files,
               const std::filesystem::path& packs) {
    for (const auto& [file, loaded] : files)
        std::printf("file\t%s\t%s\n", file.c_str(), loaded ? "loaded" : "refused");
    for (const auto& [key, entry] : ImageCache::Instance().GetRegistrations())
        std::printf("image\t%s\t%s\n", Narrow(key).c_str(),
                    PathBelow(entry.normalFile, packs).c_str());
    const LangManager& manager = LangManager::Instance();
    for (const auto& [kind, named] : manager.GetElementIndex()) {
        for (const auto& [name, document] : named) {
            const std::filesystem::path* path = manager.DocumentPath(document);
            std::printf("index\t%s\t%s\t%s\n", Narrow(kind).c_str(), Narrow(name).c_str(),
                        path != nullptr ? PathBelow(*path, packs).c_str() : "-");
        }
    }
    for (const auto& [list, layouts] : manager.GetLayoutLists()) {
        for (std::size_t n = 0; n < layouts.size(); ++n) {
            const XmlString* kbd = layouts[n].properties.Find(u"kbd");
            std::printf("layout\t%s\t%zu\t%s\t%d\n", list.empty() ? "-" : Narrow(list).c_str(), n,
                        kbd != nullptr ? Narrow(*kbd).c_str() : "-", layouts[n].id);
        }
    }
    for (const auto& [language, table] : manager.GetStringTables())
        std::printf("strings\t%u\t%zu\n", language, table.size());
    std::printf("translit\t%zu\n", manager.TransliterationSize());
}

}  // namespace

int RunLang(Arguments& args) {
    PackOptions pack;
    std::vector<LangAction> actions;
    ReadOptions(args, Joined({pack.Options(), LangActionOptions(actions)}), ThrowUnexpected);

    if (!pack.GivenFolderIsThere()) return 1;
    const std::filesystem::path& packs = pack.packs;
    std::vector<std::pair<std::string, bool>> files;
    LangManagerStartup(packs, pack.language,
                       [&](const std::filesystem::path& file, StatusCode result) {
                           files.emplace_back(PathBelow(file, packs), result == kStatusOk);
                       });
    if (actions.empty()) {
        ListPacks(files, packs);
        return 0;
    }
    bool written = true;
    for (const LangAction& action : actions)
        written = RunLangAction(action, packs) && written;
    return written ? 0 : 1;
}

}  // namespace mv::tool
