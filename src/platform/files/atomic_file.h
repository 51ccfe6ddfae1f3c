#pragma once

#include <filesystem>
#include <string_view>

namespace mv::platform {

// Replaces `file` with `contents` so that a crash at any moment leaves either the old file or the
// new one whole: the contents go to a temporary file of a unique name in the same folder, reach
// the disk, and are then renamed over `file`. Of several writers at once, each leaves the file
// whole with its own contents, and the last rename wins. Returns false on any failure, with
// `file` as it was and no temporary file left.
// A symbolic link is written through: its target takes the contents and the link stays. A link
// to anything but a regular file (a device, a FIFO, a socket, a folder) is left alone with its
// target, and nothing is written. The file keeps its permissions; a new one gets those of `access`.
// Temporaries that a killed writer left in the folder are removed by the next write there.
// Unsynced, the contents are not forced to the disk first: a crash of the program still leaves
// one file whole, a loss of power may not. For large files that a server can send again.
enum class FileDurability { kSynced, kUnsynced };
// Whether `name` has the form of the writer's temporaries, which a write removes from its folder
// when no writer holds them: a file of another purpose must not be given such a name.
bool IsAtomicWriteTemporaryName(std::string_view name);
// Who may read a file that the write creates: everyone, or its owner alone (a file that holds a
// secret).
enum class NewFileAccess { kEveryone, kOwnerOnly };
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         FileDurability durability = FileDurability::kSynced);
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         FileDurability durability, NewFileAccess access);

// A seam for tests: the close of the temporary that comes after `closesBefore` more successful
// ones fails, once, as on a file system that reports a failed write only when the file closes.
void FailTemporaryClose(int closesBefore = 0);

}  // namespace mv::platform
