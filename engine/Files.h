#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The kinds of file the game reads, each with the most one read takes in:
// anything larger is damaged or hostile, never a reason to stall or to run
// out of memory.
enum class FileKind {
    Save,         // the save record and its backup
    Preferences,  // player preferences
    Document,     // text resources: data documents, settings, terms, input map, animations
    Template,     // object templates and scenes
    Mesh,         // mesh descriptions
    Script,       // input scripts
    Record,       // the platform stand-ins' own files (saved games, notifications)
    Media,        // sounds and fonts
};
std::size_t MaxBytes(FileKind kind);

struct ReadResult {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Missing;
    std::string text;
    std::string problem;  // why the file was not read, for a log line

    bool ok() const { return status == Status::Ok; }
};

// Reads a regular file of at most MaxBytes(kind). A folder, pipe, socket or
// device (also behind a symbolic link) is refused before it is opened, and the
// open itself never waits, so no file can hang the game or flood its memory.
ReadResult Read(const std::string& path, FileKind kind);
// The same; logs "# # # CAN'T READ: <path> (<why>) !!!" for a file that exists
// but is not read.
std::optional<std::string> ReadAll(const std::string& path, FileKind kind = FileKind::Document);

// Plain write (truncate and write) that never follows a symbolic link; false on any failure.
bool WriteAll(const std::string& path, std::string_view data);
// Never leaves a half-written file: writes a temporary file in the same
// folder (made new, never through a link), flushes and fsyncs it, renames it
// over `path`, fsyncs the folder. A link at `path` is replaced, not followed.
bool WriteAtomic(const std::string& path, std::string_view data);
// The same, first turning the file now at `path` (if any) into `backupPath`,
// so that either name always holds a whole earlier or newer version.
bool WriteAtomicKeepingBackup(const std::string& path, std::string_view data,
                              const std::string& backupPath);
// Appends to a regular file, created if missing; a symbolic link or a special
// file is refused. Logs why on failure.
bool Append(const std::string& path, std::string_view data);
// A descriptor open for appending to `path` under the same rules, or -1 with
// `problem` set. Never logs: the log itself opens its file through it.
int OpenForAppend(const std::string& path, std::string& problem);
// A descriptor open for writing `path` from its start (created or emptied)
// under the same rules, or -1 with `problem` set.
int OpenForRewrite(const std::string& path, std::string& problem);

// Why a write must not replace what `path` names (a folder, a device, a pipe,
// a socket, a link); empty for a regular file or a name that is free.
std::string WhyNotAFile(const std::string& path);

bool Exists(const std::string& path);
// True for a name that exists, even a dangling link or a special file.
bool ExistsAsName(const std::string& path);
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
bool CreateDirectories(const std::string& path);
std::string Join(std::string_view dir, std::string_view name);
std::string Parent(std::string_view path);
std::string FileName(std::string_view path);

}  // namespace engine::files
