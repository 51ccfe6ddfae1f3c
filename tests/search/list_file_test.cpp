#include "lists/list_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/map/geometry/angle_units.h"
#include "platform/widgets/dialogs/message_box.h"
#include "search/open_map_lists.h"
#include "search_fixture.h"
#include "support/file_contents.h"

namespace mv {
namespace {

TEST(ParseListLine, ReadsTheFieldsAndCutsTheName) {
    struct Case {
        std::string_view line;
        i32 result;
        std::string_view name;
        f64 latitude, longitude;
        i32 symbol;
    };
    const Case cases[] = {
        {"#comment|1|2", kListNoPlace, "#comment|1|2", 0, 0, 0},
        {"", kListNoPlace, "", 0, 0, 0},
        {"\r", kListNoPlace, "\r", 0, 0, 0},
        {"abc", kListNoPlace, "abc", 0, 0, 0},
        {"abc|", kListName, "abc", 0, 0, 0},
        {"Cafe|55.75|37.61", kListPosition, "Cafe", 55.75, 37.61, 0},
        {"Cafe|55.75|37.61|12", kListSymbol, "Cafe", 55.75, 37.61, 12},
        {"Cafe|55.75", kListName, "Cafe", 0, 0, 0},
        {"Cafe|x|y", kListPosition, "Cafe", 0, 0, 0},
        {"Cafe| +47.5 | 9.5\r", kListPosition, "Cafe", 47.5, 9.5, 0},
        {"Cafe|47,5|9,5", kListPosition, "Cafe", 47, 9, 0},  // no locale's decimal comma
        {"Far|95|9", kListName, "Far", 0, 0, 0},
        {"Far|45|-180.5", kListName, "Far", 0, 0, 0},
        {"Far|nan|9", kListName, "Far", 0, 0, 0},
        {"Far|1e999|9", kListName, "Far", 0, 0, 0},
        {"Big|1|2|99999999999", kListSymbol, "Big", 1, 2, 0},
        {"Neg|1|2|-7x", kListSymbol, "Neg", 1, 2, -7},
        {"Caf^e Main|1|2|3|4", kListSymbol, "Caf^e Main", 1, 2, 3},
    };
    for (const Case& c : cases) {
        std::string_view line = c.line;
        f64 latitude = 0, longitude = 0;
        i32 symbol = 0;
        EXPECT_EQ(ParseListLine(line, latitude, longitude, symbol), c.result) << c.line;
        EXPECT_EQ(line, c.name) << c.line;
        EXPECT_EQ(latitude, c.latitude) << c.line;
        EXPECT_EQ(longitude, c.longitude) << c.line;
        EXPECT_EQ(symbol, c.symbol) << c.line;
    }
}

TEST(ListLineReader, CountsEveryDiskLineButOnlyNonEmptyMemberPieces) {
    test::SearchMap map;
    map.Open({{"places", "a\n\nb\n"}});
    const auto disk = map.folder.path() / "map.places.txt";
    test::WriteFile(disk, "a\n\nb\n");
    // The header is a in both; line 1 is b in the member and empty on disk.
    const std::optional<ListLine> member = ReadListLine(1, "*places");
    ASSERT_TRUE(member);
    EXPECT_EQ(member->name, "b");
    const std::optional<ListLine> first = ReadListLine(1, disk.string());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "");
    EXPECT_EQ(ReadListLine(2, disk.string())->name, "b");
    EXPECT_FALSE(ReadListLine(3, disk.string()));
    EXPECT_FALSE(ReadListLine(2, "*places"));
    EXPECT_FALSE(ReadListLine(1, "*missing"));
    EXPECT_FALSE(ReadListLine(1, (map.folder.path() / "none.txt").string()));
}

TEST(ListLineReader, CutsLongLinesAndDropsTheirRest) {
    test::TempDir folder;
    const std::string longName(300, 'x');
    const auto path = folder.path() / "long.txt";
    test::WriteFile(path, "1|L|1252|S52-C:14|0\n" + longName + "|47|9\nNext|47.1|9.1\r\n");
    std::optional<ListLineReader> reader = ListLineReader::Open(path.string(), nullptr, 1252);
    ASSERT_TRUE(reader);
    std::string_view line;
    ASSERT_TRUE(reader->Next(line));
    ASSERT_TRUE(reader->Next(line));
    EXPECT_EQ(line, std::string(kListLineBytes, 'x'));
    ASSERT_TRUE(reader->Next(line));
    EXPECT_EQ(line, "Next|47.1|9.1");  // the rest of the long line is no place of its own
    EXPECT_FALSE(reader->Next(line));

    const std::optional<ListLine> next = ReadListLine(2, path.string());
    ASSERT_TRUE(next && next->position);
    EXPECT_NEAR(next->position->latitude, 47.1 * kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(next->position->longitude, 9.1 * kRadiansPerDegree, 1e-12);
    EXPECT_FALSE(ReadListLine(1, path.string())->position);  // cut before its position
}

TEST(ReadArchiveEntry, GivesTheWholeMemberWithANul) {
    test::SearchMap map;
    map.Open({{"places", "1|Places|1252|S52-C:16|44\nVaduz|47.14|9.52\n"}});
    std::vector<std::u16string> shown;
    platform::SetMessageBoxObserver([&](std::u16string_view text, u32 flags, i32) {
        shown.emplace_back(text);
        EXPECT_EQ(flags, platform::kMessageBoxIconStop);
    });
    const auto member = ReadArchiveEntry(map.context.catalog.Archive(), "PLACES", 1252);
    ASSERT_TRUE(member);
    EXPECT_EQ(std::string(member->data()), "1|Places|1252|S52-C:16|44\nVaduz|47.14|9.52\n");
    EXPECT_FALSE(ReadArchiveEntry(map.context.catalog.Archive(), "missing", 1252));
    EXPECT_FALSE(ReadArchiveEntry(nullptr, "places", 1252));
    EXPECT_TRUE(shown.empty());  // only members that are there but cannot be held or read tell
    platform::SetMessageBoxObserver(nullptr);
}

TEST(MarkListLine, NamesTheSymbolOfTheLineOrTheList) {
    test::SearchMap map;
    map.Open({{"cafes", "1|Cafes|1252|S52-2:16|0\n"}, {"peaks", "2|Peaks|1252|S52-C:14|44\n"}});
    EXPECT_EQ(ListMarkName("Cafe^Main Square 5", 12, 0), u"S52-2:16:12|Cafe");
    EXPECT_EQ(ListMarkName("Cafe", 0, 0), u"Cafe");
    EXPECT_EQ(ListMarkName("Drei Schwestern^2053 m", 0, 1), u"S52-C:14:44|Drei Schwestern");
    GeoPoint min{1, 1}, max{-1, -1};
    EXPECT_TRUE(MarkListLine("Cafe^Main Square 5|55.75|37.61|12", 0, min, max));
    ASSERT_FALSE(map.context.marks.empty());
    EXPECT_EQ(*map.context.marks.front().name, u"S52-2:16:12|Cafe");
    EXPECT_NEAR(min.latitude, 55.75 * kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(max.longitude, 37.61 * kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(max.latitude, 55.75 * kRadiansPerDegree, 1e-12);
    EXPECT_NEAR(min.longitude, 37.61 * kRadiansPerDegree, 1e-12);
    GeoPoint wide{0.1, 0.1}, wider{2, 2};
    EXPECT_TRUE(MarkListLine("Cafe|55.75|37.61", 0, wide, wider));
    EXPECT_EQ(wide, (GeoPoint{0.1, 0.1}));
    EXPECT_EQ(wider, (GeoPoint{2, 2}));
    EXPECT_EQ(*map.context.marks.front().name, u"Cafe");
    EXPECT_FALSE(MarkListLine("Cafe|55.75", 0, min, max));
    EXPECT_FALSE(MarkListLine("Cafe|55.75|37.61", 5, min, max));
}

}  // namespace
}  // namespace mv
