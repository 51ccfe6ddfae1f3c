#include "core/map/cells/map_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cellwriter/zip_writer.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// A member whose stored bytes changed while its checksum stayed is refused by the read that
// reaches its end, as a member cut short is; a read that stops before the end cannot tell.
TEST(MapArchive, AMemberWhoseBytesChangedFailsTheReadThatReachesItsEnd) {
    const test::TempDir dir;
    const std::filesystem::path path = dir.path() / "map.qmf";
    const std::string text = "1 47.3 9.4 47.0 9.7\n";
    ASSERT_TRUE(cellwriter::WriteZipArchive(path, {{"Catalog", {text.begin(), text.end()}}}));
    struct Case {
        const char* what;
        bool changed;
        u64 limit;
        i32 result;
    };
    const Case cases[] = {
        {"whole, as written", false, ~u64{0}, kMemberRead},
        {"whole, changed", true, ~u64{0}, kMemberReadError},
        {"all but the last byte, changed", true, text.size() - 1, kMemberRead},
    };
    bool changed = false;
    for (const Case& c : cases) {
        if (c.changed && !changed) test::ChangeFirstStoredMemberByte(path, 2);
        changed = c.changed;
        const MapArchive archive(path);
        std::string contents;
        EXPECT_EQ(ReadArchiveMember(archive.Handle(), "Catalog", contents, c.limit), c.result)
            << c.what;
        EXPECT_EQ(contents.empty(), c.result != kMemberRead) << c.what;
    }

    // Read in pieces, the last piece fails; the position is where the reads left it.
    const MapArchive archive(path);
    OpenMember member(archive.Handle(), "Catalog");
    std::vector<u8> bytes(text.size());
    ASSERT_TRUE(member.Read(bytes.data(), 4));
    EXPECT_EQ(member.Position(), 4u);
    EXPECT_FALSE(member.Read(bytes.data() + 4, static_cast<u32>(text.size() - 4)));
    EXPECT_EQ(bytes[2], static_cast<u8>('4' ^ 1));
    EXPECT_FALSE(member.Read(bytes.data(), 1));
}

}  // namespace
}  // namespace mv
