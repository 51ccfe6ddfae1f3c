#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mv::platform {

// The running program's own file: the executable, or a file of the same name inside
// $MARAVEL_HOME when that is set (so tests and installs can move the program's data).
std::filesystem::path ProgramFile();

// The program's folder: the executable's, or $MARAVEL_HOME when that is set. What the program
// writes (settings, logs, bookmarks) lives here.
std::filesystem::path ProgramFolder();

// Makes the program folder when it is missing, with the folders above it that are missing too,
// each for its owner alone (0700): a new $MARAVEL_HOME takes the settings the program writes.
// Whether the folder is there after.
bool MakeProgramFolder();

// The folder of the executable itself, whatever $MARAVEL_HOME says.
std::filesystem::path ExecutableFolder();

// A path the program holds as wide text (settings, the command line, the engine's calls).
std::filesystem::path PathFromText(std::u16string_view path);

// True when `name` ('/' or '\' separated) names something inside a folder it is joined to: it
// is relative (no leading separator, no drive) and has no empty part and no ".." part. Names that
// come from data must pass this before they are joined to a folder.
bool StaysInsideFolder(std::string_view name);

// A file name relative to the program folder; '\' separators are taken as folder separators.
// A name that would not stay inside the folder gives an empty path, which names no file.
std::filesystem::path ProgramRelativePath(std::string_view name);

// `file` with its extension replaced ("maravel.exe" -> "maravel.errors.txt"), or appended to a
// name without one ("maravel" -> "maravel.errors.txt").
std::filesystem::path PathWithExtension(std::filesystem::path file, std::string_view extension);

// The program's path with its extension replaced or appended, as PathWithExtension does.
std::filesystem::path ProgramPathWithExtension(std::string_view extension);

// Finds `name` (relative, '/' or '\' separated) under `folder` without regard to letter case of
// ASCII letters, an exact match winning over other spellings. Nothing when no file matches or
// the name would not stay inside the folder.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name);

// A file or folder that ships with the program (the font file, the language packs, the voice
// prompts, the manual), found as FindFileIgnoringCase does: in the program folder, else beside the
// executable, so that a $MARAVEL_HOME that keeps only the user's files still has them. Nothing
// when neither holds it.
std::optional<std::filesystem::path> FindShippedFile(std::string_view name);

// FindShippedFile's answer, or `name` in the program folder (ProgramRelativePath) when neither
// folder holds it.
std::filesystem::path ShippedPath(std::string_view name);

}  // namespace mv::platform
