#include "core/map/context/marks.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/hand_cell.h"
#include "support/error_log_capture.h"
#include "support/file_contents.h"
#include "support/scoped_env.h"
#include "support/scripted_heap.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::ReadFile;
using test::WriteFile;

std::vector<std::u16string> Names(const BookmarkList& list) {
    std::vector<std::u16string> names;
    for (const BookmarkNode& node : list)
        names.emplace_back(GetMarkName(node));
    return names;
}

TEST(Marks, NamesAndRemoval) {
    jContext context(4.0);
    MarkNode* first = context.AddMark(0.1, 0.2, std::nullopt);
    EXPECT_EQ(GetMarkName(*first), u"...");
    MarkNode* second = context.AddMark(0.3, 0.4, u"Vaduz");
    EXPECT_EQ(GetMarkName(*second), u"Vaduz");
    EXPECT_EQ(GetMarkPosition(*second), (GeoPoint{0.3, 0.4}));
    EXPECT_TRUE(context.HasVisibleMarks());

    MarkNode stranger;
    EXPECT_EQ(context.RemoveMark(&stranger), -1);
    EXPECT_EQ(context.RemoveMark(first), 1);
    EXPECT_EQ(context.RemoveMark(second), 0);
    EXPECT_FALSE(context.HasVisibleMarks());
    EXPECT_FALSE(context.ClearMarks());
}

TEST(Marks, ObjectMarksAreRemovedByNameAndWithTheirChart) {
    test::TempDir dir;
    const std::vector<u8> bytes = test::HandCell{}.Bytes();
    WriteFile(dir.path() / "cell", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    jContext context(4.0);
    auto* chart = new jCtxChart;
    ASSERT_EQ(chart->LoadFile(dir.path() / "cell"), kChartLoaded);

    // Only a chart attached to this context says when it goes, so only its objects are marked.
    jContext other(4.0);
    auto* foreign = new jCtxChart;
    ASSERT_EQ(foreign->LoadFile(dir.path() / "cell"), kChartLoaded);
    ASSERT_TRUE(foreign->Attach(other));
    EXPECT_EQ(context.AddObjectMark(*chart, 0x101), nullptr);
    EXPECT_EQ(context.AddObjectMark(*foreign, 0x101), nullptr);
    EXPECT_TRUE(context.marks.empty());
    ASSERT_TRUE(chart->Attach(context));

    context.AddMark(0.1, 0.1, u"a");
    EXPECT_FALSE(context.RemoveMarkByName());
    ASSERT_NE(context.AddObjectMark(*chart, 0x102), nullptr);
    context.AddMark(0.2, 0.2, u"b");
    MarkNode* objectMark = context.AddObjectMark(*chart, 0x101);
    ASSERT_EQ(objectMark, &context.marks.front());
    EXPECT_EQ(objectMark->chart, chart);
    EXPECT_EQ(objectMark->geoRef, 0x101u);
    ASSERT_EQ(context.marks.size(), 4u);
    EXPECT_TRUE(context.RemoveMarkByName());
    ASSERT_EQ(context.marks.size(), 2u);
    EXPECT_EQ(GetMarkName(context.marks.front()), u"b");

    context.AddObjectMark(*chart, 0x102);
    delete chart;
    EXPECT_EQ(context.marks.size(), 2u);
    for (const MarkNode& mark : context.marks)
        EXPECT_EQ(mark.chart, nullptr);
}

TEST(Marks, ClearMarksHidesBookmarks) {
    jContext context(4.0);
    context.AddBookmark(0.1, 0.1)->shown = true;
    EXPECT_TRUE(context.HasVisibleMarks());
    EXPECT_TRUE(context.ClearMarks());
    EXPECT_FALSE(context.bookmarks.front().shown);
    EXPECT_FALSE(context.ClearMarks());
}

class BookmarksFile : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path path = dir.path() / "bookmarks.dat";
    jContext context{4.0};
};

TEST_F(BookmarksFile, TextFormLoadsNewestFirstAndSavesInListOrder) {
    WriteFile(path,
              "1|bookmark|1252\n# a "
              "comment\n#Old|1.0|2.0\nHome|47.14000000|9.52000000\r\nWork|47.10|9.50\n"
              "no second bar|47.0\nnothing here\n");
    ASSERT_EQ(context.LoadBookmarks(path), 1);
    EXPECT_EQ(Names(context.bookmarks), (std::vector<std::u16string>{u"Work", u"Home"}));
    EXPECT_NEAR(context.bookmarks.back().latitude, 47.14 * kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(context.bookmarks.back().longitude, 9.52 * kRadiansPerDegree, 1e-12);

    test::ScopedEnv codePage("MARAVEL_CODEPAGE", "1252");
    ASSERT_EQ(context.SaveBookmarks(path), 1);
    EXPECT_EQ(ReadFile(path),
              "1|bookmark|0\nWork|47.10000000|9.50000000\nHome|47.14000000|9.52000000\n");
}

TEST_F(BookmarksFile, CyrillicNamesInCodePage1251) {
    test::ScopedEnv codePage("MARAVEL_CODEPAGE", "1251");
    context.AddBookmark(0.8, 0.16)->name = u"Вадуц";
    ASSERT_EQ(context.SaveBookmarks(path), 1);
    EXPECT_EQ(ReadFile(path), "1|bookmark|0\n\xC2\xE0\xE4\xF3\xF6|45.83662361|9.16732472\n");
    jContext again(4.0);
    ASSERT_EQ(again.LoadBookmarks(path), 1);
    EXPECT_EQ(Names(again.bookmarks), (std::vector<std::u16string>{u"Вадуц"}));
}

TEST_F(BookmarksFile, NamesCannotBreakTheFile) {
    context.AddBookmark(0.1, 0.1)->name = u"a|b\nc";
    context.AddBookmark(0.2, 0.2)->name = std::u16string(300, u'x');
    context.AddBookmark(0.3, 0.3)->name = u"#1 Home#";
    ASSERT_EQ(context.SaveBookmarks(path), 1);
    jContext again(4.0);
    ASSERT_EQ(again.LoadBookmarks(path), 1);
    // The long name is cut so that its line stays within the 254 characters a reader takes.
    const std::size_t room = 254 - std::string_view("|11.45915590|11.45915590").size();
    EXPECT_EQ(Names(again.bookmarks),
              (std::vector<std::u16string>{u"a b c", std::u16string(room, u'x'), u" 1 Home#"}));
}

TEST_F(BookmarksFile, EveryPositionIsWrittenReadably) {
    // A damaged binary file can carry any double; each must still fit its line and read back.
    const std::string name(250, 'n');
    const f64 infinity = std::numeric_limits<f64>::infinity();
    for (const f64 radians : {1e300, -1e55, 1.7e14, -2e14, infinity, -infinity}) {
        std::filesystem::remove(path);
        jContext saved(4.0);
        saved.AddBookmark(radians, -radians)->name = std::u16string(name.begin(), name.end());
        ASSERT_EQ(saved.SaveBookmarks(path), 1);
        jContext again(4.0);
        ASSERT_EQ(again.LoadBookmarks(path), 1);
        ASSERT_EQ(again.bookmarks.size(), 1u) << radians;
        const BookmarkNode& bookmark = again.bookmarks.front();
        EXPECT_DOUBLE_EQ(bookmark.latitude, radians);
        EXPECT_DOUBLE_EQ(bookmark.longitude, -radians);
        EXPECT_FALSE(GetMarkName(bookmark).empty()) << radians;
    }
    std::filesystem::remove(path);
    jContext saved(4.0);
    saved.AddBookmark(std::numeric_limits<f64>::quiet_NaN(), 0.0)->name = u"lost";
    ASSERT_EQ(saved.SaveBookmarks(path), 1);
    ASSERT_EQ(context.LoadBookmarks(path), 1);
    ASSERT_EQ(context.bookmarks.size(), 1u);
    EXPECT_TRUE(std::isnan(context.bookmarks.front().latitude));
    EXPECT_EQ(GetMarkName(context.bookmarks.front()), u"lost");
}

// Too large, a folder, and a FIFO, which no writer ever opens: refused without waiting for one.
TEST_F(BookmarksFile, WhatCannotBeABookmarksFileIsRefused) {
    WriteFile(path, "1|bookmark|0\nHome|47.1|9.5\n");
    std::filesystem::resize_file(path, (std::size_t{16} << 20) + 1);
    const std::filesystem::path fifo = dir.path() / "fifo.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& refused : {path, dir.path(), fifo}) {
        test::ErrorLogCapture log;
        EXPECT_EQ(context.LoadBookmarks(refused), 0) << refused;
        EXPECT_TRUE(context.bookmarks.empty()) << refused;
        EXPECT_NE(log.Contents().find(refused.string()), std::string::npos) << refused;
    }
}

TEST_F(BookmarksFile, OverLongLinesAreCutNotSplit) {
    WriteFile(path, "1|bookmark|0\nLong|1.0|2.0" + std::string(400, ' ') + "Evil|3|4\n");
    ASSERT_EQ(context.LoadBookmarks(path), 1);
    EXPECT_EQ(Names(context.bookmarks), (std::vector<std::u16string>{u"Long"}));
}

TEST_F(BookmarksFile, BadHeadersLoadNothing) {
    for (const char* text : {"2|bookmark|0\nA|1|2\n", "1|bookmark\nA|1|2\n", "1\n", ""}) {
        WriteFile(path, text);
        jContext fresh(4.0);
        EXPECT_EQ(fresh.LoadBookmarks(path), 0) << text;
        EXPECT_TRUE(fresh.bookmarks.empty()) << text;
    }
    EXPECT_EQ(context.LoadBookmarks(dir.path() / "missing.dat"), 1);
}

TEST_F(BookmarksFile, BinaryFormKeepsWhatCameBeforeTheDamage) {
    std::string bytes = {33, 0, 3, 0};
    const auto entry = [&](f64 latitude, f64 longitude, std::u16string_view name) {
        u8 record[18];
        StoreF64(record, latitude);
        StoreF64(record + 8, longitude);
        StoreU16(record + 16, static_cast<u16>(name.size()));
        bytes.append(reinterpret_cast<const char*>(record), 18);
        for (char16_t unit : name) {
            bytes.push_back(static_cast<char>(unit & 0xFF));
            bytes.push_back(static_cast<char>(unit >> 8));
        }
    };
    entry(0.1, 0.2, u"Один");
    entry(0.3, 0.4, u"Two");
    bytes.resize(bytes.size() - 3);  // the second entry is cut short
    WriteFile(path, bytes);
    ASSERT_EQ(context.LoadBookmarks(path), 1);
    EXPECT_EQ(Names(context.bookmarks), (std::vector<std::u16string>{u"Один"}));
    EXPECT_EQ(context.bookmarks.front().longitude, 0.2);
}

TEST_F(BookmarksFile, BinaryNamesBeyondTheLimitKeepTheNextRecord) {
    std::string bytes = {33, 0, 2, 0};
    for (const std::u16string& name : {std::u16string(300, u'n'), std::u16string(u"next")}) {
        u8 record[18];
        StoreF64(record, 0.5);
        StoreF64(record + 8, 0.6);
        StoreU16(record + 16, static_cast<u16>(name.size()));
        bytes.append(reinterpret_cast<const char*>(record), 18);
        for (char16_t unit : name)
            bytes.append({static_cast<char>(unit), 0});
    }
    WriteFile(path, bytes);
    ASSERT_EQ(context.LoadBookmarks(path), 1);
    EXPECT_EQ(Names(context.bookmarks),
              (std::vector<std::u16string>{u"next", std::u16string(255, u'n')}));
}

TEST_F(BookmarksFile, MemoryThatRunsOutKeepsWhatWasRead) {
    for (const std::string& contents : {std::string("1|bookmark|0\nA|1|2\nB|3|4\nC|5|6\n"),
                                        std::string{33, 0, 3, 0} + std::string(3 * 18, '\0')}) {
        WriteFile(path, contents);
        // The file's buffer first, then one node for each bookmark.
        for (int grants = 0; grants <= 4; ++grants) {
            const test::ErrorLogCapture log;
            jContext refused(4.0);
            {
                const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, grants);
                EXPECT_EQ(refused.LoadBookmarks(path), 1) << grants;
            }
            SetOutOfMemory(false);
            EXPECT_EQ(refused.bookmarks.size(), static_cast<std::size_t>(std::max(grants - 1, 0)))
                << grants;
        }
    }
    // A node refused to AddBookmark leaves the list as it was.
    {
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        EXPECT_EQ(context.AddBookmark(0.1, 0.2), nullptr);
        EXPECT_EQ(context.AddMark(0.1, 0.2, u"mark"), nullptr);
    }
    SetOutOfMemory(false);
    EXPECT_TRUE(context.bookmarks.empty());
    EXPECT_TRUE(context.marks.empty());
}

// Three bookmarks behind a header that an editor or a crash spoilt, or in a binary file cut
// short: after a load and a save, each is still in the new file or in the old one kept whole
// beside it, and a file that loads whole is never put aside.
TEST_F(BookmarksFile, ASaveNeverLosesWhatALoadCouldNotRead) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string three = "A|1.00000000|2.00000000\nB|3.00000000|4.00000000\nC|5.0|6.0\n";
    const std::string binaryCut = std::string{33, 0, 3, 0} + std::string(18, '\0') + "\x01";
    struct Case {
        const char* name;
        std::string contents;
        std::size_t loaded;
        bool keptAside;
    };
    const Case cases[] = {
        {"an editor's byte-order mark", mark + "1|bookmark|0\n" + three, 3, false},
        {"a mark and CR LF", mark + "1|bookmark|0\r\n" + three, 3, false},
        {"another version", "2|bookmark|0\n" + three, 0, true},
        {"no code page", "1|bookmark\n" + three, 0, true},
        {"the mark twice", mark + mark + "1|bookmark|0\n" + three, 0, true},
        {"a UTF-16 mark",
         "\xFF\xFE"
         "1|bookmark|0\n" +
             three,
         0, true},
        {"a blank line first", "\n1|bookmark|0\n" + three, 0, true},
        {"a binary file cut short", binaryCut, 1, true},
        {"comments, blank lines and blanks around numbers",
         "1|bookmark|0\n# mine\n\n \t\nA| 1.5 |2.5 \r\nB|-3|4e1\nC|nan|inf\n", 3, false},
        // What the next save would lose or change: the line kept in the file put aside.
        {"a line without its longitude",
         "1|bookmark|0\nAlpha|47.16|9.50\nBeta|47.1\nGamma|47.15|9.51\n", 2, true},
        {"a latitude that is not a number", "1|bookmark|0\nAlpha|47.16|9.50\nBeta|notanumber\n", 1,
         true},
        {"a longitude with more after it", "1|bookmark|0\nBeta|47.1|9.5 east\n" + three, 3, true},
        {"a line without a bar", "1|bookmark|0\nBeta 47.1 9.5\n" + three, 3, true},
        {"a line longer than a line may be",
         "1|bookmark|0\nLong|1.0|2.0" + std::string(300, ' ') + "Evil|3|4\n" + three, 4, true},
        {"a byte that is not UTF-8", "1|bookmark|65001\nB\xE4ta|47.1|9.5\n" + three, 4, true},
        {"a code page unknown", "1|bookmark|437\n" + three, 3, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path);
        WriteFile(dir.path() / "bookmarks.dat.bad", "an older damaged file");
        WriteFile(path, c.contents);
        jContext loaded(4.0);
        loaded.LoadBookmarks(path);
        EXPECT_EQ(loaded.bookmarks.size(), c.loaded) << c.name;
        loaded.AddBookmark(0.1, 0.1)->name = u"New";
        ASSERT_EQ(loaded.SaveBookmarks(path), 1) << c.name;

        jContext again(4.0);
        ASSERT_EQ(again.LoadBookmarks(path), 1) << c.name;
        EXPECT_EQ(again.bookmarks.size(), c.loaded + 1) << c.name;
        EXPECT_EQ(ReadFile(dir.path() / "bookmarks.dat.bad"),
                  c.keptAside ? c.contents : "an older damaged file")
            << c.name;
        EXPECT_EQ(loaded.keptBookmarks,
                  c.keptAside ? dir.path() / "bookmarks.dat.bad" : std::filesystem::path())
            << c.name;
        // Put aside once: the next save writes over the file it made itself.
        loaded.keptBookmarks.clear();
        ASSERT_EQ(loaded.SaveBookmarks(path), 1) << c.name;
        EXPECT_TRUE(loaded.keptBookmarks.empty()) << c.name;
        EXPECT_EQ(ReadFile(dir.path() / "bookmarks.dat.bad"),
                  c.keptAside ? c.contents : "an older damaged file")
            << c.name;
    }
}

// A damaged file that cannot be put aside is not replaced either.
TEST_F(BookmarksFile, ADamagedFileThatCannotBeKeptAsideIsNotReplaced) {
    WriteFile(path, "2|bookmark|0\nA|1|2\n");
    std::filesystem::create_directories(dir.path() / "bookmarks.dat.bad" / "full");
    ASSERT_EQ(context.LoadBookmarks(path), 0);
    context.AddBookmark(0.1, 0.1)->name = u"New";
    const test::ErrorLogCapture log;
    EXPECT_EQ(context.SaveBookmarks(path), 0);
    EXPECT_EQ(ReadFile(path), "2|bookmark|0\nA|1|2\n");
    EXPECT_NE(log.Contents().find("bookmarks.dat.bad"), std::string::npos);
}

BookmarkNode* Named(jContext& context, std::u16string_view name) {
    for (BookmarkNode& bookmark : context.bookmarks) {
        if (GetMarkName(bookmark) == name) return &bookmark;
    }
    return nullptr;
}

std::vector<std::u16string> SortedNames(const BookmarkList& list) {
    std::vector<std::u16string> names = Names(list);
    std::sort(names.begin(), names.end());
    return names;
}

// Two programs over one file, each having read it before the other saved: whichever saves
// second keeps what the first stored, and takes it into its own list; nothing is written twice.
TEST_F(BookmarksFile, ASaveKeepsWhatAnotherStoredSinceTheRead) {
    using Change = std::function<void(jContext&)>;
    const auto add = [](const char16_t* name, f64 latitude) {
        return [=](jContext& c) { c.AddBookmark(latitude, 0.16)->name = name; };
    };
    const auto remove = [](const char16_t* name) {
        return [=](jContext& c) { c.RemoveBookmark(Named(c, name)); };
    };
    const auto rename = [](const char16_t* from, const char16_t* to) {
        return [=](jContext& c) { Named(c, from)->name = to; };
    };
    const Change unchanged = [](jContext&) {};
    struct Case {
        const char* name;
        Change first;
        Change second;
        std::vector<std::u16string> kept;
    };
    const Case cases[] = {
        {"each adds one", add(u"c1", 0.81), add(u"M", 0.82), {u"Home", u"M", u"Work", u"c1"}},
        {"the same added by both",
         add(u"M", 0.82),
         add(u"M", 0.82),
         {u"Home", u"M", u"M", u"Work"}},
        {"one removes, the other adds", remove(u"Work"), add(u"M", 0.82), {u"Home", u"M"}},
        {"one adds, the other removes", add(u"c1", 0.81), remove(u"Work"), {u"Home", u"c1"}},
        {"both remove the same", remove(u"Work"), remove(u"Work"), {u"Home"}},
        {"one renames, the other renames another",
         rename(u"Home", u"House"),
         rename(u"Work", u"Office"),
         {u"House", u"Office"}},
        {"one renames, the other removes it",
         rename(u"Work", u"Office"),
         remove(u"Work"),
         {u"Home", u"Office"}},
        {"one removes, the other saves unchanged", remove(u"Work"), unchanged, {u"Home"}},
    };
    for (const Case& c : cases) {
        WriteFile(path, "1|bookmark|0\nWork|47.10000000|9.50000000\nHome|47.14000000|9.52000000\n");
        jContext first(4.0);
        jContext second(4.0);
        ASSERT_EQ(first.LoadBookmarks(path), 1);
        ASSERT_EQ(second.LoadBookmarks(path), 1);
        c.first(first);
        ASSERT_EQ(first.SaveBookmarks(path), 1) << c.name;
        c.second(second);
        ASSERT_EQ(second.SaveBookmarks(path), 1) << c.name;
        jContext again(4.0);
        ASSERT_EQ(again.LoadBookmarks(path), 1);
        EXPECT_EQ(SortedNames(again.bookmarks), c.kept) << c.name;
        EXPECT_EQ(SortedNames(second.bookmarks), c.kept) << c.name;
        // Each saves again with nothing changed: the file stays as it is.
        const std::string text = ReadFile(path);
        ASSERT_EQ(first.SaveBookmarks(path), 1) << c.name;
        ASSERT_EQ(second.SaveBookmarks(path), 1) << c.name;
        EXPECT_EQ(SortedNames(first.bookmarks), c.kept) << c.name;
        EXPECT_EQ(ReadFile(path), text) << c.name;
        EXPECT_TRUE(first.keptBookmarks.empty() && second.keptBookmarks.empty()) << c.name;
    }
}

// A damaged file gone by the save (moved aside by the other edition, or by the user) leaves
// nothing to keep: the save goes on, and an older file kept aside stays as it was.
TEST_F(BookmarksFile, ADamagedFileGoneBeforeTheSaveDoesNotStopIt) {
    WriteFile(path, "2|bookmark|0\nA|1|2\n");
    WriteFile(dir.path() / "bookmarks.dat.bad", "an older damaged file");
    ASSERT_EQ(context.LoadBookmarks(path), 0);
    std::filesystem::remove(path);
    context.AddBookmark(0.1, 0.1)->name = u"New";
    ASSERT_EQ(context.SaveBookmarks(path), 1);
    EXPECT_EQ(ReadFile(path), "1|bookmark|0\nNew|5.72957795|5.72957795\n");
    EXPECT_EQ(ReadFile(dir.path() / "bookmarks.dat.bad"), "an older damaged file");
    EXPECT_TRUE(context.keptBookmarks.empty());
}

// A name longer than its line allows is cut at the limit in the system's code page, whatever
// its bytes, and between characters in UTF-8, where the limit may fall inside one.
TEST_F(BookmarksFile, ALongNameIsCutWithinItsLineAndItsCharacters) {
    const test::ScopedEnv codePage("MARAVEL_CODEPAGE", "1252");
    const std::size_t room = 254 - std::string_view("|45.83662361|9.16732472").size();
    ASSERT_EQ(room % 2, 1u);
    struct Case {
        char16_t letter;
        std::size_t kept;
    };
    // The degree sign is a byte of 1252 that UTF-8 would take for the middle of a character;
    // the Cyrillic letter takes two bytes of UTF-8, so the odd limit falls inside one.
    for (const Case c : {Case{u'°', room}, Case{u'Д', room / 2}}) {
        std::filesystem::remove(path);
        jContext saved(4.0);
        saved.AddBookmark(0.8, 0.16)->name = std::u16string(300, c.letter);
        ASSERT_EQ(saved.SaveBookmarks(path), 1);
        jContext again(4.0);
        ASSERT_EQ(again.LoadBookmarks(path), 1);
        EXPECT_EQ(Names(again.bookmarks),
                  std::vector<std::u16string>{std::u16string(c.kept, c.letter)})
            << static_cast<int>(c.letter);
    }
}

// Names of any script survive a save: in the system's code page while it can write them all,
// else the whole file in UTF-8, which a header of code page 65001 names.
TEST_F(BookmarksFile, NamesOfEveryScriptSurviveASave) {
    struct Case {
        const char* codePage;
        std::vector<std::u16string> names;
        const char* header;
    };
    const Case cases[] = {
        {"1252", {u"Zürich Straße", u"Crêperie"}, "1|bookmark|0\n"},
        {"1251", {u"Дом", u"Вадуц"}, "1|bookmark|0\n"},
        {"1252", {u"Zürich Straße", u"Дом", u"東京駅"}, "1|bookmark|65001\n"},
        {"1251", {u"Дом", u"Zürich"}, "1|bookmark|65001\n"},
        {"1252", {std::u16string(300, u'東')}, "1|bookmark|65001\n"},
    };
    for (const Case& c : cases) {
        const test::ScopedEnv codePage("MARAVEL_CODEPAGE", c.codePage);
        std::filesystem::remove(path);
        jContext saved(4.0);
        for (auto name = c.names.rbegin(); name != c.names.rend(); ++name)
            saved.AddBookmark(0.8, 0.16)->name = *name;
        ASSERT_EQ(saved.SaveBookmarks(path), 1);
        const std::string text = ReadFile(path);
        EXPECT_TRUE(text.starts_with(c.header)) << text;
        jContext again(4.0);
        ASSERT_EQ(again.LoadBookmarks(path), 1);
        std::vector<std::u16string> expected = c.names;
        std::reverse(expected.begin(), expected.end());
        // A name longer than a line takes is cut between characters, three bytes each.
        const std::size_t room = 254 - std::string_view("|45.83662361|9.16732472").size();
        for (std::u16string& name : expected) {
            if (name.size() == 300) name.resize(room / 3);
        }
        EXPECT_EQ(Names(again.bookmarks), expected) << text;
    }
}

// What an editor saved as UTF-8, with its mark or with a header of code page 65001, reads as
// UTF-8 whatever the system's code page.
TEST_F(BookmarksFile, UnicodeTextLoadsAsUtf8) {
    const test::ScopedEnv codePage("MARAVEL_CODEPAGE", "1252");
    const std::string mark = "\xEF\xBB\xBF";
    for (const std::string& header : {std::string("1|bookmark|65001\n"), mark + "1|bookmark|0\n"}) {
        WriteFile(path, header + "Дом|47.1|9.5\nZürich|47.3|8.5\n東京|35.6|139.7\n");
        jContext loaded(4.0);
        ASSERT_EQ(loaded.LoadBookmarks(path), 1);
        EXPECT_EQ(Names(loaded.bookmarks),
                  (std::vector<std::u16string>{u"東京", u"Zürich", u"Дом"}))
            << header;
    }
}

TEST_F(BookmarksFile, AFailedSaveKeepsTheOldFile) {
    const std::filesystem::path blocked = test::NoRoomBeside(dir.path());
    WriteFile(blocked, "1|bookmark|0\nOld|1.00000000|2.00000000\n");
    context.AddBookmark(0.1, 0.1)->name = u"New";
    EXPECT_EQ(context.SaveBookmarks(blocked), 0);
    EXPECT_EQ(ReadFile(blocked), "1|bookmark|0\nOld|1.00000000|2.00000000\n");
}

}  // namespace
}  // namespace mv
