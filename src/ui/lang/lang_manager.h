#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/map/support/alloc.h"
#include "platform/int_types.h"
#include "ui/xml/property_bag.h"
#include "ui/xml/status_codes.h"

namespace mv {

class TinyXMLDocument;
struct PackContribution;

// One "lang" element of a layout list: a keyboard layout, named by its "kbd" property.
struct KeyboardLayout {
    i32 id = 0;
    PropertyBag properties;
};

// The element kinds whose elements the manager finds by name.
inline constexpr std::u16string_view kIndexedElementKinds[] = {u"menu", u"controlbuttons",
                                                               u"extrabuttons", u"layout"};

// The language manager: the texts, keyboard layouts, transliteration and documents of the
// language packs, with an index of their named elements. One for the whole program; user-
// interface thread only.
class LangManager {
public:
    // The tables grow with the packs, so their memory comes from the engine's allocator and a
    // refusal ends the loader that met it. A list never moves its layouts as it grows.
    using LayoutList = std::deque<KeyboardLayout, EngineAllocator<KeyboardLayout>>;
    using LayoutLists = std::map<std::u16string, LayoutList, std::less<>,
                                 EngineAllocator<std::pair<const std::u16string, LayoutList>>>;
    using StringTable = std::map<std::u16string, std::u16string, std::less<>,
                                 EngineAllocator<std::pair<const std::u16string, std::u16string>>>;
    using StringTables =
        std::map<u32, StringTable, std::less<>, EngineAllocator<std::pair<const u32, StringTable>>>;
    using NamedDocuments =
        std::map<std::u16string, TinyXMLDocument*, std::less<>,
                 EngineAllocator<std::pair<const std::u16string, TinyXMLDocument*>>>;
    using ElementIndex = std::map<std::u16string, NamedDocuments, std::less<>,
                                  EngineAllocator<std::pair<const std::u16string, NamedDocuments>>>;
    // Told the path and result of every pack file a scan tries.
    using PackFileObserver =
        std::function<void(const std::filesystem::path& file, StatusCode result)>;

    LangManager();
    ~LangManager();
    LangManager(const LangManager&) = delete;
    LangManager& operator=(const LangManager&) = delete;

    static LangManager& Instance();

    // Writes `text` with every character of the transliteration table replaced by its
    // replacement, at most `capacity` units; false when the text does not fit.
    bool Transliterate(std::u16string_view text, std::u16string& out, std::size_t capacity) const;

    // The replacement of one character; the language packs fill the table.
    void SetTransliteration(char16_t from, std::u16string to);
    std::size_t TransliterationSize() const { return transliteration_.size(); }

    // Sets the language of Translate calls that name none; the one set before.
    u32 SetLanguage(u32 language);
    u32 Language() const { return language_; }

    // `text` itself unless it begins with '@'; else the text of the key after the '@' in the
    // table of `language` (0: the current one; a language without a table: table 0), or the key
    // itself when the table lacks it or holds it empty. Keys are case-sensitive. A view into the
    // table or into `text`: valid as long as both are.
    std::u16string_view Translate(std::u16string_view text, u32 language = 0) const;

    // The document that holds the element of `kind` named `name`, both compared exactly; null
    // when none or either is empty.
    TinyXMLDocument* FindDocument(std::u16string_view kind, std::u16string_view name) const;
    // The file a document was loaded from; null for one taken in by LoadDocument alone.
    const std::filesystem::path* DocumentPath(const TinyXMLDocument* document) const;

    // Parses a pack file and takes it in (LoadDocument): 0, or the code of the failing step; a
    // document that fails to load is freed and nothing of it is kept.
    StatusCode LoadPackFile(const std::filesystem::path& path);
    // Takes in a parsed pack document, which the caller keeps alive as long as the index may
    // name it: its first string table, its layout lists, its transliteration, through the
    // key-map builder the keys of its keyboard menus, and its named elements. 0, or the first
    // failing step's code, with nothing of the document taken in.
    StatusCode LoadDocument(TinyXMLDocument* document);
    // Each reads one part of a document and takes it in only when the whole part was read: 0,
    // kStatusNoPointer for no document, kStatusOutOfMemory, or the failing XML step's code.
    // The first "stringtable" (its tables by decimal "langid", absent or not a number 0).
    StatusCode LoadStringTable(TinyXMLDocument* document);
    // Every "langlist".
    StatusCode LoadLangList(TinyXMLDocument* document);
    // The first "translit".
    StatusCode LoadTranslit(TinyXMLDocument* document);

    // The properties of the first layout, lists in key order and layouts in order, whose "kbd"
    // equals `name` ignoring letter case; null when none.
    PropertyBag* FindLayout(std::u16string_view name);
    // Also sees the layouts of the document being taken in, so that its own keyboards count.
    bool HasLayout(std::u16string_view name);
    // The layout after (before) `name` in the first list that holds it, cyclically; a name no
    // list holds gives the first (last) layout of the unnamed list, or "alpha-ru" without one;
    // nothing when the layout found has no "kbd".
    std::optional<std::u16string> NextLayout(std::u16string_view name);
    std::optional<std::u16string> PrevLayout(std::u16string_view name);
    // Whether the four alphabetic keyboard menus are indexed, letter case ignored.
    bool HasAllKeyboardLayouts() const;

    // The search's T9 key map learns from every pack document taken in once this is set.
    using KeyMapBuilder = std::function<StatusCode(TinyXMLDocument* document)>;
    void SetKeyMapBuilder(KeyMapBuilder builder) { keyMapBuilder_ = std::move(builder); }

    // Drops the texts, layout lists, documents and index, and sets language 0; the
    // transliteration table stays.
    void Unload();

    // The packs the program reads: "LangPack" of the program folder, else the one beside the
    // program; and the packs shipped beside the program when the program folder holds a copy of
    // its own, else empty.
    struct PackFolders {
        std::filesystem::path packs;
        std::filesystem::path shipped;
    };
    static PackFolders ProgramPackFolders();
    // Takes in the packs of ProgramPackFolders.
    void ScanLangPacks(const PackFileObserver& observer = {});
    // Takes in every pack folder of `packsFolder` whose name does not begin with '.', folders
    // and their files in ordinal order of their names: XML files as pack files, PNG, BMP and GIF
    // files as skins of the image cache. A pack file that does not load leaves the error-log
    // line "language pack not loaded: PATH", and gives way to the file of its pack and name
    // (letter case ignored) in `shippedFolder`, when that is not empty and holds one.
    void ScanLangPacks(const std::filesystem::path& packsFolder,
                       const PackFileObserver& observer = {},
                       const std::filesystem::path& shippedFolder = {});

    const StringTables& GetStringTables() const { return stringTables_; }
    const LayoutLists& GetLayoutLists() const { return layoutLists_; }
    const ElementIndex& GetElementIndex() const { return elementIndex_; }

private:
    struct LoadedDocument {
        std::unique_ptr<TinyXMLDocument> document;
        std::filesystem::path path;
    };

    void ScanLangPackFolder(const std::filesystem::path& folder, bool sharedPack,
                            const PackFileObserver& observer,
                            const std::filesystem::path& shippedFolder);
    // Loads the pack file `file`, telling `observer` of it.
    StatusCode LoadObservedPackFile(const std::filesystem::path& file,
                                    const PackFileObserver& observer);
    // Takes in what was read of `document`; on a refusal of memory part of it may be in, but
    // never an index entry naming the document.
    StatusCode Commit(PackContribution& contribution, TinyXMLDocument* document);
    void ForgetDocument(const TinyXMLDocument* document);
    std::optional<std::u16string> NeighbourLayout(std::u16string_view name, bool next);

    std::unordered_map<char16_t, std::u16string, std::hash<char16_t>, std::equal_to<>,
                       EngineAllocator<std::pair<const char16_t, std::u16string>>>
        transliteration_{MV_ALLOC_TAG};
    StringTables stringTables_{MV_ALLOC_TAG};
    // Lists by lower-cased name.
    LayoutLists layoutLists_{MV_ALLOC_TAG};
    ElementIndex elementIndex_{MV_ALLOC_TAG};
    u32 language_ = 0;
    std::vector<LoadedDocument> documents_;
    // What LoadDocument has read of the document it is taking in, until it commits.
    const PackContribution* pending_ = nullptr;
    KeyMapBuilder keyMapBuilder_;
};

}  // namespace mv
