#include "cellwriter/zip_writer.h"

#include <gtest/gtest.h>
#include <minizip/unzip.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace mv::cellwriter {
namespace {

struct ReadMember {
    std::string name;
    std::vector<u8> data;
    int method = -1;
    uLong compressedSize = 0;
};

// Every member of an archive, in order, read back through minizip's reader.
std::vector<ReadMember> ReadArchive(const std::filesystem::path& path) {
    std::vector<ReadMember> members;
    const unzFile archive = unzOpen(path.c_str());
    EXPECT_NE(archive, nullptr);
    if (archive == nullptr) return members;
    for (int at = unzGoToFirstFile(archive); at == UNZ_OK; at = unzGoToNextFile(archive)) {
        unz_file_info info{};
        char name[256] = {};
        EXPECT_EQ(unzGetCurrentFileInfo(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0),
                  UNZ_OK);
        ReadMember member{name, std::vector<u8>(info.uncompressed_size),
                          static_cast<int>(info.compression_method), info.compressed_size};
        EXPECT_EQ(unzOpenCurrentFile(archive), UNZ_OK);
        if (!member.data.empty()) {
            EXPECT_EQ(unzReadCurrentFile(archive, member.data.data(),
                                         static_cast<unsigned>(member.data.size())),
                      static_cast<int>(member.data.size()));
        }
        EXPECT_EQ(unzCloseCurrentFile(archive), UNZ_OK);  // also checks the CRC
        members.push_back(std::move(member));
    }
    EXPECT_EQ(unzClose(archive), UNZ_OK);
    return members;
}

std::vector<u8> Repeated(std::size_t size) {
    std::vector<u8> data(size);
    for (std::size_t i = 0; i < size; ++i) {
        data[i] = static_cast<u8>(i % 7);
    }
    return data;
}

TEST(ZipWriter, MembersReadBackStoredOrDeflated) {
    test::TempDir folder;
    const auto path = folder.path() / "map.zip";
    const std::vector<ZipMember> members = {
        {"cells/A1.bin", Repeated(1000), false},
        {"Cells/a2.BIN", Repeated(5000), true},
        {"empty", {}, false},
        {"empty deflated", {}, true},
        {"tail", {0xFF, 0x00, 0x80}, true},
    };
    ASSERT_TRUE(WriteZipArchive(path, members));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "map.zip.tmp"));

    const std::vector<ReadMember> read = ReadArchive(path);
    ASSERT_EQ(read.size(), members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(members[i].name);
        EXPECT_EQ(read[i].name, members[i].name);
        EXPECT_EQ(read[i].data, members[i].data);
        EXPECT_EQ(read[i].method, members[i].deflate ? Z_DEFLATED : 0);
    }
    EXPECT_EQ(read[0].compressedSize, 1000u);
    EXPECT_LT(read[1].compressedSize, 5000u / 10);
}

// Only the end record of the central directory: minizip's reader cannot open that (it never
// looks for the record at offset 0), so the bytes are checked instead.
TEST(ZipWriter, WritesAnArchiveWithoutMembers) {
    test::TempDir folder;
    const auto path = folder.path() / "none.zip";
    ASSERT_TRUE(WriteZipArchive(path, {}));
    std::ifstream in(path, std::ios::binary);
    const std::vector<u8> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
    std::vector<u8> expected = {'P', 'K', 5, 6};
    expected.resize(22);
    EXPECT_EQ(bytes, expected);
}

TEST(ZipWriter, ReplacesAnEarlierArchive) {
    test::TempDir folder;
    const auto path = folder.path() / "map.zip";
    ASSERT_TRUE(WriteZipArchive(path, {{"old", Repeated(100), false}}));
    ASSERT_TRUE(WriteZipArchive(path, {{"new", {1, 2, 3}, true}}));
    const std::vector<ReadMember> read = ReadArchive(path);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "new");
    EXPECT_EQ(read[0].data, (std::vector<u8>{1, 2, 3}));
}

TEST(ZipWriter, FailureLeavesNothingHalfWritten) {
    test::TempDir folder;
    EXPECT_FALSE(WriteZipArchive(folder.path() / "missing" / "map.zip", {{"a", {1}, false}}));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));

    // The archive cannot be renamed over a folder: the folder stays and no temporary is left.
    const auto blocked = folder.path() / "blocked.zip";
    std::filesystem::create_directory(blocked);
    std::ofstream(blocked / "inside") << "kept";
    EXPECT_FALSE(WriteZipArchive(blocked, {{"a", {1}, false}}));
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_TRUE(std::filesystem::exists(blocked / "inside"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "blocked.zip.tmp"));
}

}  // namespace
}  // namespace mv::cellwriter
