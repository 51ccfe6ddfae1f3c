#include "platform/settings/settings_store.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using platform::SettingsStore;
using test::ReadFile;
using test::WriteFile;

std::u16string Numbered(std::u16string_view prefix, std::size_t number) {
    return std::u16string(prefix) + platform::Utf8ToUtf16(std::to_string(number));
}

// Strings that a careless file format would cut, merge or misread.
const std::u16string kHostileStrings[] = {
    u"",
    u"\\Storage Card\\Maps\\",
    u"a=b=c",
    u"[Software\\Ulvarin\\Maravel\\Settings]",
    u"line one\nline two\r\n",
    u"\ttabbed \\u0041 not an escape",
    u" leading and trailing blanks ",
    u"dword:12",
    u"\u041D\u0430\u0441\u0442\u0440\u043E\u0439\u043A\u0438",  // Cyrillic
    u"\U0001F697 car",
    std::u16string(u"nul\0inside", 10),
    u"\xD800 lone surrogate \xDC00",
    u"\x7F\x1B",
};

TEST(SettingsStore, ValuesSurviveAFlushAndAReload) {
    test::TempDir folder;
    const auto file = folder.path() / "maravel.settings";
    {
        SettingsStore store(file);
        store.SetInt(u"Settings", u"WarnTime", 30);
        store.SetInt(u"Settings", u"Negative", -2147483647 - 1);
        store.SetInt(u"Settings", u"Largest", 2147483647);
        for (std::size_t i = 0; i < std::size(kHostileStrings); ++i) {
            const std::u16string name = Numbered(u"Hostile", i);
            store.SetString(u"Settings", name, kHostileStrings[i]);
            // Hostile names and sections too.
            store.SetInt(kHostileStrings[i], kHostileStrings[i], static_cast<i32>(i));
        }
        ASSERT_TRUE(store.Flush());
    }
    const SettingsStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt(u"Settings", u"WarnTime", 0), 30);
    EXPECT_EQ(reloaded.GetInt(u"Settings", u"Negative", 0), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetInt(u"Settings", u"Largest", 0), 2147483647);
    for (std::size_t i = 0; i < std::size(kHostileStrings); ++i) {
        const std::u16string name = Numbered(u"Hostile", i);
        EXPECT_EQ(reloaded.GetString(u"Settings", name, u"missing"), kHostileStrings[i]) << i;
        EXPECT_EQ(reloaded.GetInt(kHostileStrings[i], kHostileStrings[i], -1), static_cast<i32>(i))
            << i;
    }
}

TEST(SettingsStore, MissingValuesAndValuesOfTheOtherKindGiveTheDefault) {
    test::TempDir folder;
    SettingsStore store(folder.path() / "maravel.settings");
    store.SetInt(u"Settings", u"Number", 7);
    store.SetString(u"Settings", u"Text", u"seven");

    EXPECT_EQ(store.GetInt(u"Settings", u"Absent", 42), 42);
    EXPECT_EQ(store.GetString(u"Settings", u"Absent", u"fallback"), u"fallback");
    EXPECT_EQ(store.GetInt(u"Settings", u"Text", 42), 42);
    EXPECT_EQ(store.GetString(u"Settings", u"Number", u"fallback"), u"fallback");
    EXPECT_EQ(store.GetInt(u"Other", u"Number", 42), 42);

    // Writing a value of the other kind replaces it.
    store.SetString(u"Settings", u"Number", u"now text");
    EXPECT_EQ(store.GetInt(u"Settings", u"Number", 42), 42);
    EXPECT_EQ(store.GetString(u"Settings", u"Number", u""), u"now text");
}

TEST(SettingsStore, NamesAndSectionsIgnoreAsciiCaseLikeTheRegistry) {
    test::TempDir folder;
    SettingsStore store(folder.path() / "maravel.settings");
    store.SetInt(u"Settings", u"MapperDir", 1);
    store.SetInt(u"SETTINGS", u"mapperdir", 2);
    EXPECT_EQ(store.GetInt(u"settings", u"MAPPERDIR", 0), 2);
}

TEST(SettingsStore, ApplicationKeysAreKeptApart) {
    test::TempDir folder;
    const auto file = folder.path() / "maravel.settings";
    {
        SettingsStore ours(file);
        ours.SetInt(u"Settings", u"Value", 1);
        ASSERT_TRUE(ours.Flush());
    }
    SettingsStore other(file, u"Software\\Someone\\Else");
    EXPECT_EQ(other.GetInt(u"Settings", u"Value", 0), 0);
    other.SetInt(u"Settings", u"Value", 2);
    ASSERT_TRUE(other.Flush());
    // The other key's flush keeps what it found of ours.
    EXPECT_EQ(SettingsStore(file).GetInt(u"Settings", u"Value", 0), 1);
}

TEST(SettingsStore, FileIsSortedReadableText) {
    test::TempDir folder;
    const auto file = folder.path() / "maravel.settings";
    SettingsStore store(file);
    store.SetString(u"Settings", u"MapperDir", u"\\Storage Card\\Maps");
    store.SetInt(u"Settings", u"WarnTime", -30);
    store.SetString(u"Settings", u"City", u"\u041C\u0438\u043D\u0441\u043A");
    store.SetString(u"Network", u"Login", u"a=b\n");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(ReadFile(file),
              "[Software\\\\Ulvarin\\\\Maravel\\\\Network]\n"
              "Login=string:a\\=b\\u000A\n"
              "\n"
              "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n"
              "City=string:\xD0\x9C\xD0\xB8\xD0\xBD\xD1\x81\xD0\xBA\n"
              "MapperDir=string:\\\\Storage Card\\\\Maps\n"
              "WarnTime=dword:-30\n");
}

TEST(SettingsStore, SameValuesGiveTheSameFileWhateverTheirOrder) {
    test::TempDir folder;
    const auto first = folder.path() / "first.settings";
    const auto second = folder.path() / "second.settings";
    SettingsStore a(first);
    a.SetInt(u"Settings", u"Beta", 2);
    a.SetString(u"Network", u"Server", u"example.org");
    a.SetInt(u"Settings", u"alpha", 1);
    SettingsStore b(second);
    b.SetInt(u"Settings", u"alpha", 1);
    b.SetInt(u"Settings", u"Beta", 2);
    b.SetString(u"Network", u"Server", u"example.org");
    ASSERT_TRUE(a.Flush());
    ASSERT_TRUE(b.Flush());
    EXPECT_EQ(ReadFile(first), ReadFile(second));
}

TEST(SettingsStore, MissingOrUnreadableFileGivesAnEmptyStore) {
    test::TempDir folder;
    // The error log of what follows lands there too.
    const test::ScopedProgramHome home(folder.path());
    EXPECT_EQ(SettingsStore(folder.path() / "absent").GetInt(u"Settings", u"A", 5), 5);
    // A folder where the file should be.
    EXPECT_EQ(SettingsStore(folder.path()).GetInt(u"Settings", u"A", 5), 5);
}

// Both editions and the user share the file: a flush writes what this store changed since it
// read the file into the file as it is now, and leaves every other line as it found it.
TEST(SettingsStore, AFlushMergesOnlyItsOwnChangesIntoTheFileAsItIsNow) {
    test::TempDir folder;
    const auto file = folder.path() / "maravel.settings";
    const std::string header = "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n";
    WriteFile(file, "; kept by hand\n" + header + "Mode=dword:1\nStartLat=dword:7\n");
    SettingsStore older(file);
    SettingsStore current(file);
    current.SetInt(u"Settings", u"FinishLat", 5);
    current.SetInt(u"Settings", u"Mode", 2);
    ASSERT_TRUE(current.Flush());
    // The older program writes back what it read, unchanged, and a value of its own.
    older.SetInt(u"Settings", u"Mode", 1);
    older.SetInt(u"Settings", u"StartLat", 8);
    older.SetInt(u"Settings", u"PinnedCar", 1);
    ASSERT_TRUE(older.Flush());
    EXPECT_EQ(ReadFile(file), "; kept by hand\n" + header +
                                  "FinishLat=dword:5\nMode=dword:2\nPinnedCar=dword:1\n"
                                  "StartLat=dword:8\n");
    // Each store now holds what the file holds.
    EXPECT_EQ(older.GetInt(u"Settings", u"FinishLat", 0), 5);
    EXPECT_EQ(older.GetInt(u"Settings", u"Mode", 0), 2);
    // What the store read again is no change of its own: the other's next value stays.
    current.SetInt(u"Settings", u"StartLat", 9);
    ASSERT_TRUE(current.Flush());
    ASSERT_TRUE(older.Flush());
    EXPECT_EQ(SettingsStore(file).GetInt(u"Settings", u"StartLat", 0), 9);
}

// Each program reads its values once and writes them all back at each save: what it writes back
// as it read it is no change of its own, even after a flush brought it another program's value,
// and a default it took for a missing value fills only a file that still lacks it.
TEST(SettingsStore, AValueWrittenBackAsReadKeepsWhatAnotherStoredMeanwhile) {
    test::TempDir folder;
    const auto file = folder.path() / "maravel.settings";
    const std::string header = "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n";
    WriteFile(file, header + "Restart=dword:0\nTextHoriz=dword:0\n");
    SettingsStore current(file);
    SettingsStore older(file);
    // The working copies, as the programs' readers take them.
    i32 restart = current.GetInt(u"Settings", u"Restart", 0);
    i32 textHoriz = current.GetInt(u"Settings", u"TextHoriz", 0);
    const i32 showScale = current.GetInt(u"Settings", u"ShowScale", 1);
    const auto save = [&] {
        current.SetInt(u"Settings", u"Restart", restart);
        current.SetInt(u"Settings", u"TextHoriz", textHoriz);
        current.SetInt(u"Settings", u"ShowScale", showScale);
        return current.Flush();
    };
    const auto olderSets = [&older](std::u16string_view name, i32 value) {
        older.SetInt(u"Settings", name, value);
        return older.Flush();
    };
    const struct {
        const char* what;
        std::function<bool()> step;
        const char* file;
    } steps[] = {
        {"the older turns Restart on", [&] { return olderSets(u"Restart", 1); },
         "Restart=dword:1\nTextHoriz=dword:0\n"},
        {"the current saves a new TextHoriz",
         [&] {
             textHoriz = 1;
             return save();
         },
         "Restart=dword:1\nShowScale=dword:1\nTextHoriz=dword:1\n"},
        {"the older stores a scale", [&] { return olderSets(u"ShowScale", 2); },
         "Restart=dword:1\nShowScale=dword:2\nTextHoriz=dword:1\n"},
        {"the current saves nothing new", save,
         "Restart=dword:1\nShowScale=dword:2\nTextHoriz=dword:1\n"},
        {"the current turns Restart on and off",
         [&] {
             restart = 1;
             if (!save()) return false;
             restart = 0;
             return save();
         },
         "Restart=dword:0\nShowScale=dword:2\nTextHoriz=dword:1\n"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(step.step());
        EXPECT_EQ(ReadFile(file), header + step.file);
    }
}

// Programs each with its own store over one file, flushing at once: the lock on the file lets
// each read what the one before it wrote.
TEST(SettingsStore, StoresFlushingAtOnceOverOneFileLoseNothing) {
    test::TempDir folder;
    const auto file = folder.path() / "maravel.settings";
    constexpr int kStores = 6;
    constexpr int kFlushesEach = 20;
    {
        std::vector<std::jthread> programs;
        for (int p = 0; p < kStores; ++p) {
            programs.emplace_back([&file, p] {
                SettingsStore store(file);
                for (int i = 0; i < kFlushesEach; ++i) {
                    store.SetInt(u"Settings", Numbered(u"Store", p), i);
                    EXPECT_TRUE(store.Flush());
                }
            });
        }
    }
    const SettingsStore reloaded(file);
    for (int p = 0; p < kStores; ++p) {
        EXPECT_EQ(reloaded.GetInt(u"Settings", Numbered(u"Store", p), -1), kFlushesEach - 1) << p;
    }
}

TEST(SettingsStore, FailedFlushLeavesTheOldFileWholeAndSaysSo) {
    test::TempDir folder;
    const test::ScopedProgramHome home(folder.path());
    const auto file = test::NoRoomBeside(folder.path());
    test::WriteFile(file, "old\n");
    SettingsStore store(file);
    std::vector<bool> flushes;
    store.Observe({.written = {}, .flushed = [&flushes](bool ok) { flushes.push_back(ok); }});
    store.SetInt(u"Settings", u"Value", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadFile(file), "old\n");
    // The value is still held.
    EXPECT_EQ(store.GetInt(u"Settings", u"Value", 0), 2);
    EXPECT_EQ(flushes, std::vector<bool>{false});
    EXPECT_EQ(ReadFile(platform::ProgramPathWithExtension("errors.txt")),
              "settings file " + file.string() + " cannot be written\n");
}

// What is not a settings file of ours in its place (a FIFO, which would block a plain reader, a
// folder, a file too large) is not read, and the flush puts the settings file in its place.
TEST(SettingsStore, WhatIsNotASettingsFileIsNotReadAndIsReplacedByTheFlush) {
    const std::string header = "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nValue=dword:7\n";
    // Pads `header` with a skipped line to `size` bytes.
    const auto fileOfSize = [&header](std::size_t size) {
        return header + std::string(size - header.size() - 1, '#') + '\n';
    };
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        bool read;
    };
    const Case cases[] = {
        {"a FIFO", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, false},
        {"an empty folder", [](const auto& file) { std::filesystem::create_directory(file); },
         false},
        {"a file one byte too large",
         [&](const auto& file) {
             test::WriteFile(file, fileOfSize(platform::kLargestSettingsFile + 1));
         },
         false},
        {"a file of the largest size",
         [&](const auto& file) {
             test::WriteFile(file, fileOfSize(platform::kLargestSettingsFile));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir folder;
        const test::ScopedProgramHome home(folder.path());
        const auto file = folder.path() / "maravel.settings";
        c.make(file);
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt(u"Settings", u"Value", -1), c.read ? 7 : -1);
        const std::string log = ReadFile(platform::ProgramPathWithExtension("errors.txt"));
        EXPECT_EQ(log, c.read ? ""
                              : "settings file " + file.string() +
                                    " is not a regular file of at most 1048576 bytes: not read\n");
        store.SetInt(u"Settings", u"Other", 1);
        ASSERT_TRUE(store.Flush());
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        EXPECT_EQ(SettingsStore(file).GetInt(u"Settings", u"Other", 0), 1);
    }
}

// A save that changes nothing does not wait for the disk, nor puts back a file that another
// removed or rewrote; one that changes a value writes it.
TEST(SettingsStore, AFlushWritesTheFileOnlyWhenItChangesAValue) {
    test::TempDir folder;
    const auto file = folder.path() / "maravel.settings";
    // Each write puts a new file in place; a second name keeps the file that was there, so that
    // the new one cannot take its number.
    const auto before = folder.path() / "before";
    const auto keepFile = [&] {
        std::filesystem::remove(before);
        if (std::filesystem::exists(file)) std::filesystem::create_hard_link(file, before);
    };
    const auto replaced = [&] {
        return std::filesystem::exists(file) && !std::filesystem::equivalent(file, before);
    };
    SettingsStore store(file);
    store.SetInt(u"Settings", u"Value", 1);
    ASSERT_TRUE(store.Flush());
    const struct {
        const char* what;
        std::function<void()> change;
        bool written;
        const char* file;
    } steps[] = {
        {"nothing changed", [] {}, false, "Value=dword:1\n"},
        {"the same value again", [&store] { store.SetInt(u"Settings", u"Value", 1); }, false,
         "Value=dword:1\n"},
        {"another value", [&store] { store.SetInt(u"Settings", u"Value", 2); }, true,
         "Value=dword:2\n"},
        {"the file rewritten by another", [&file] { test::WriteFile(file, "other\n"); }, false,
         nullptr},
        {"the file removed", [&file] { std::filesystem::remove(file); }, false, nullptr},
        {"a value into the removed file", [&store] { store.SetInt(u"Settings", u"Value", 3); },
         true, "Value=dword:3\n"},
    };
    const std::string header = "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n";
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        keepFile();
        const std::string was = std::filesystem::exists(file) ? ReadFile(file) : "";
        step.change();
        const std::string changed = std::filesystem::exists(file) ? ReadFile(file) : "";
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(replaced(), step.written);
        const std::string now = std::filesystem::exists(file) ? ReadFile(file) : "";
        EXPECT_EQ(now, step.file != nullptr ? header + step.file : changed) << was;
    }
    // A store that read the file as it is writes nothing either.
    SettingsStore reader(file);
    keepFile();
    ASSERT_TRUE(reader.Flush());
    EXPECT_FALSE(replaced());
}

TEST(SettingsStore, ObserverSeesEachValueAsTheFileHoldsItAndEachFlush) {
    test::TempDir folder;
    SettingsStore store(folder.path() / "maravel.settings");
    std::vector<std::string> seen;
    store.Observe({
        .written = [&seen](std::string_view line) { seen.emplace_back(line); },
        .flushed = [&seen](bool ok) { seen.emplace_back(ok ? "flushed" : "failed"); },
    });
    store.SetInt(u"Settings", u"WarnTime", -30);
    store.SetString(u"Settings", u"MapperDir", u"\\Storage Card\n=[");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(seen, (std::vector<std::string>{"WarnTime=dword:-30",
                                              "MapperDir=string:\\\\Storage Card\\u000A\\=\\[",
                                              "flushed"}));
}

TEST(SettingsStore, FlushIntoAVanishedFolderFails) {
    test::TempDir folder;
    // The error log of what follows lands there too.
    const test::ScopedProgramHome home(folder.path());
    const auto inner = folder.path() / "program";
    std::filesystem::create_directory(inner);
    SettingsStore store(inner / "maravel.settings");
    store.SetInt(u"Settings", u"Value", 1);
    std::filesystem::remove_all(inner);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(std::filesystem::exists(inner));
}

TEST(SettingsStore, ConcurrentWritersLoseNothing) {
    test::TempDir folder;
    const auto file = folder.path() / "maravel.settings";
    SettingsStore store(file);
    constexpr int kThreads = 8;
    constexpr int kValuesEach = 200;
    {
        std::vector<std::jthread> writers;
        for (int t = 0; t < kThreads; ++t) {
            writers.emplace_back([&store, t] {
                const std::u16string section = Numbered(u"Thread", t);
                for (int i = 0; i < kValuesEach; ++i) {
                    const std::u16string name = Numbered(u"V", i);
                    store.SetInt(section, name, t * kValuesEach + i);
                    store.SetString(u"Shared", u"Last", section);
                    EXPECT_EQ(store.GetInt(section, name, -1), t * kValuesEach + i);
                    if (i % 50 == 0) {
                        EXPECT_TRUE(store.Flush());
                    }
                }
            });
        }
    }
    ASSERT_TRUE(store.Flush());
    const SettingsStore reloaded(file);
    for (int t = 0; t < kThreads; ++t) {
        const std::u16string section = Numbered(u"Thread", t);
        for (int i = 0; i < kValuesEach; ++i) {
            const std::u16string name = Numbered(u"V", i);
            EXPECT_EQ(reloaded.GetInt(section, name, -1), t * kValuesEach + i);
        }
    }
    EXPECT_EQ(reloaded.GetString(u"Shared", u"Last", u"").substr(0, 6), u"Thread");
}

}  // namespace
}  // namespace mv
