#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "core/map/cells/chart.h"
#include "core/map/cells/map_archive.h"
#include "platform/int_types.h"

namespace mv {

// A byte source of the cell reader. Each operation answers kChartLoaded (0) or the result code
// that the load ends with.
class ChartLoadContext {
public:
    virtual ~ChartLoadContext() = default;

    // The next `count` bytes into `destination`; a short read is kChartShortRead.
    virtual u32 Read(u32 count, u8* destination) = 0;
    virtual u32 Skip(u32 count) = 0;
    // To the absolute byte position.
    virtual u32 Seek(u32 position) = 0;

    // The header's format code and the word after it, kept by the reader.
    i16 formatCode = 0;
    u16 formatWord = 0;
};

// Reads an open file stream, which it owns.
class FileLoadContext final : public ChartLoadContext {
public:
    explicit FileLoadContext(std::FILE* file) : file_(file) {}
    ~FileLoadContext() override;
    FileLoadContext(const FileLoadContext&) = delete;
    FileLoadContext& operator=(const FileLoadContext&) = delete;

    u32 Read(u32 count, u8* destination) override;
    u32 Skip(u32 count) override;
    u32 Seek(u32 position) override;

private:
    std::FILE* file_;
};

// Reads one member of the map archive, open while the context lives; the archive stays open.
class ZipLoadContext final : public ChartLoadContext {
public:
    // Finds `memberName` without regard to letter case and opens it.
    ZipLoadContext(ArchiveHandle archive, std::string_view memberName)
        : member_(archive, memberName) {}

    bool IsOpen() const { return member_.IsOpen(); }

    u32 Read(u32 count, u8* destination) override;
    // A member cannot seek: it reads and drops, 256 bytes at a time.
    u32 Skip(u32 count) override;
    // Forward only; a position before the current one is kChartBadFormat.
    u32 Seek(u32 position) override;

private:
    OpenMember member_;
};

// Reads a cell held in memory, which must outlive the context.
class MemoryLoadContext final : public ChartLoadContext {
public:
    explicit MemoryLoadContext(std::span<const u8> bytes) : bytes_(bytes) {}

    u32 Read(u32 count, u8* destination) override;
    u32 Skip(u32 count) override;
    u32 Seek(u32 position) override;

private:
    std::span<const u8> bytes_;
    std::size_t position_ = 0;
};

// Reads one cell from `source` into the empty `chart`. Every count, offset and reference of the
// cell is checked before it is used: a cell that breaks one is refused with kChartBadFormat, and
// a failed read leaves the chart empty.
u32 ReadChart(jChart& chart, ChartLoadContext& source);

}  // namespace mv
