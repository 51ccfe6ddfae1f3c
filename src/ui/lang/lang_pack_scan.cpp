#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "core/map/support/error_log.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

constexpr std::u16string_view kSharedPackName = u"general";
constexpr std::u16string_view kImageExtensions[] = {u"png", u"bmp", u"gif"};

// The entries of `folder` that `keep` accepts, in ordinal order of their names.
template <typename Keep>
std::vector<std::filesystem::path> SortedEntries(const std::filesystem::path& folder, Keep keep) {
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with('.') && keep(entry)) entries.push_back(entry.path());
    }
    std::ranges::sort(entries, [](const auto& a, const auto& b) {
        return a.filename().native() < b.filename().native();
    });
    return entries;
}

std::u16string FileNameText(const std::filesystem::path& path) {
    return platform::Utf8ToUtf16(path.filename().string());
}

}  // namespace

LangManager::PackFolders LangManager::ProgramPackFolders() {
    PackFolders folders{platform::ShippedPath("LangPack"), {}};
    const std::optional<std::filesystem::path> shipped =
        platform::FindFileIgnoringCase(platform::ExecutableFolder(), "LangPack");
    std::error_code error;
    if (shipped && !std::filesystem::equivalent(*shipped, folders.packs, error) && !error)
        folders.shipped = *shipped;
    return folders;
}

void LangManager::ScanLangPacks(const PackFileObserver& observer) {
    const PackFolders folders = ProgramPackFolders();
    ScanLangPacks(folders.packs, observer, folders.shipped);
}

void LangManager::ScanLangPacks(const std::filesystem::path& packsFolder,
                                const PackFileObserver& observer,
                                const std::filesystem::path& shippedFolder) {
    const auto packs = SortedEntries(packsFolder, [](const auto& entry) {
        std::error_code error;
        return entry.is_directory(error);
    });
    for (const std::filesystem::path& pack : packs) {
        const bool shared = platform::EqualIgnoringCase(FileNameText(pack), kSharedPackName);
        ScanLangPackFolder(pack, shared, observer, shippedFolder);
    }
}

StatusCode LangManager::LoadObservedPackFile(const std::filesystem::path& file,
                                             const PackFileObserver& observer) {
    const StatusCode result = LoadPackFile(file);
    if (result != kStatusOk) ErrorLog("language pack not loaded: %s", file.string().c_str());
    if (observer) observer(file, result);
    return result;
}

void LangManager::ScanLangPackFolder(const std::filesystem::path& folder, bool sharedPack,
                                     const PackFileObserver& observer,
                                     const std::filesystem::path& shippedFolder) {
    const auto files = SortedEntries(folder, [](const auto& entry) {
        std::error_code error;
        return !entry.is_directory(error);
    });
    const std::u16string packName = FileNameText(folder);
    for (const std::filesystem::path& file : files) {
        // The file is opened by its own name; only the image key is lower-cased.
        const std::u16string name = FileNameText(file);
        const std::size_t dot = name.rfind(u'.');
        const std::u16string_view extension = dot == std::u16string::npos
                                                  ? std::u16string_view(name)
                                                  : std::u16string_view(name).substr(dot + 1);
        const std::u16string_view baseName = std::u16string_view(name).substr(0, dot);
        if (platform::EqualIgnoringCase(extension, u"xml")) {
            if (LoadObservedPackFile(file, observer) == kStatusOk || shippedFolder.empty())
                continue;
            // The user's copy of a file that ships with the program is damaged: the menus and
            // texts it would give come from the program's own.
            if (const std::optional<std::filesystem::path> shipped = platform::FindFileIgnoringCase(
                    shippedFolder, (folder.filename() / file.filename()).string())) {
                LoadObservedPackFile(*shipped, observer);
            }
            continue;
        }
        const bool image = std::ranges::any_of(kImageExtensions, [&](std::u16string_view known) {
            return platform::EqualIgnoringCase(extension, known);
        });
        if (!image) continue;
        std::u16string key =
            sharedPack ? std::u16string(baseName) : packName + u":" + std::u16string(baseName);
        platform::LowerCaseInPlace(key);
        ImageCache::Instance().RegisterImageFile(key, file);
    }
}

}  // namespace mv
