#include "cellwriter/zip_writer.h"

#include <minizip/zip.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>

namespace mv::cellwriter {
namespace {

bool AddMember(zipFile archive, const ZipMember& member) {
    // A fixed date (1980-01-01, the earliest a zip entry holds) keeps archives byte-identical.
    zip_fileinfo info{};
    info.tmz_date.tm_mday = 1;
    info.tmz_date.tm_year = 1980;
    info.dosDate = member.dosDate;
    const int method = member.deflate ? Z_DEFLATED : 0;
    if (zipOpenNewFileInZip(archive, member.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                            method, Z_DEFAULT_COMPRESSION) != ZIP_OK) {
        return false;
    }
    const bool written = member.data.empty() ||
                         zipWriteInFileInZip(archive, member.data.data(),
                                             static_cast<unsigned>(member.data.size())) == ZIP_OK;
    return zipCloseFileInZip(archive) == ZIP_OK && written;
}

bool WriteArchive(const std::filesystem::path& path, const std::vector<ZipMember>& members) {
    const zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (archive == nullptr) return false;
    bool written = true;
    for (const ZipMember& member : members) {
        written = written && AddMember(archive, member);
    }
    return zipClose(archive, nullptr) == ZIP_OK && written;
}

}  // namespace

bool WriteZipArchive(const std::filesystem::path& path, const std::vector<ZipMember>& members) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (!WriteArchive(temporary, members) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace mv::cellwriter
