#include "platform/fonts/font_registry.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/fonts/font_file_families.h"
#include "platform/fonts/gdi_font_cache.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"

namespace mv::platform {
namespace {

constexpr std::array<std::u16string_view, 3> kDeviceFamilies = {u"DejaVu Sans", u"Tahoma",
                                                                u"Arial"};

struct AddedFile {
    std::u16string path;
    std::filesystem::path file;
    std::vector<std::u16string> families;
    i32 additions = 0;
};

class FontRegistry {
public:
    i32 Add(std::u16string_view path) {
        {
            const LockGuard lock(mutex_);
            if (const std::optional<i32> faces = AddAgain(path)) return *faces;
        }
        // Read without the lock: another thread may add the same file meanwhile.
        const std::filesystem::path file(Utf16ToUtf8(path));
        std::vector<std::u16string> families = ReadFontFamilies(file);
        if (families.empty()) return 0;
        const LockGuard lock(mutex_);
        if (const std::optional<i32> faces = AddAgain(path)) return *faces;
        const i32 faces = static_cast<i32>(families.size());
        files_.push_back(AddedFile{std::u16string(path), file, std::move(families), 1});
        return faces;
    }

    bool Remove(std::u16string_view path) {
        std::filesystem::path forgotten;
        {
            const LockGuard lock(mutex_);
            AddedFile* added = Find(path);
            if (added == nullptr) return false;
            if (--added->additions > 0) return true;
            forgotten = added->file;
            files_.erase(files_.begin() + (added - files_.data()));
        }
        // Outside the registry's lock: the font cache asks the registry under its own.
        ForgetFontFile(forgotten);
        return true;
    }

    // The known families in order: the device's, then the added files'.
    std::vector<std::u16string> Families() {
        std::vector<std::u16string> families(kDeviceFamilies.begin(), kDeviceFamilies.end());
        const LockGuard lock(mutex_);
        for (const AddedFile& added : files_)
            families.insert(families.end(), added.families.begin(), added.families.end());
        return families;
    }

    std::optional<std::filesystem::path> FileOf(std::u16string_view family) {
        const LockGuard lock(mutex_);
        for (const AddedFile& added : files_) {
            for (const std::u16string& name : added.families) {
                if (EqualIgnoringCase(name, family)) return added.file;
            }
        }
        return std::nullopt;
    }

private:
    // The faces of a file added before, which now has to be taken back once more; nothing when
    // it is not added.
    std::optional<i32> AddAgain(std::u16string_view path) REQUIRES(mutex_) {
        AddedFile* added = Find(path);
        if (added == nullptr) return std::nullopt;
        ++added->additions;
        return static_cast<i32>(added->families.size());
    }

    AddedFile* Find(std::u16string_view path) REQUIRES(mutex_) {
        for (AddedFile& added : files_) {
            if (added.path == path) return &added;
        }
        return nullptr;
    }

    Mutex mutex_;
    std::vector<AddedFile> files_ GUARDED_BY(mutex_);
};

FontRegistry& Registry() {
    static FontRegistry registry;
    return registry;
}

}  // namespace

i32 AddFontResource(std::u16string_view path) {
    return Registry().Add(path);
}

bool RemoveFontResource(std::u16string_view path) {
    return Registry().Remove(path);
}

i32 EnumFontFamilies(HDC, std::u16string_view family, const FontFamilyCallback& onFamily) {
    i32 answer = 1;
    for (const std::u16string& known : Registry().Families()) {
        if (!family.empty() && !EqualIgnoringCase(known, family)) continue;
        answer = onFamily ? onFamily(known) : 1;
        if (answer == 0) break;
    }
    return answer;
}

std::optional<std::filesystem::path> AddedFontFile(std::u16string_view family) {
    return Registry().FileOf(family);
}

}  // namespace mv::platform
