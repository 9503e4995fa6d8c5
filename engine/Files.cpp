#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unordered_set>

#include "engine/Log.h"

namespace engine::files {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMB = 1024 * 1024;

struct KindRow {
    FileKind kind;
    std::size_t maxBytes;
};

// clang-format off
// Far above what the game writes or ships (a full save is 49 KB, the largest
// document a few hundred): only a damaged or hostile file reaches these.
constexpr KindRow kKinds[] = {
    {FileKind::Save,         4 * kMB},
    {FileKind::Preferences,  1 * kMB},
    {FileKind::Document,     4 * kMB},
    {FileKind::Template,     4 * kMB},
    {FileKind::Mesh,        32 * kMB},
    {FileKind::Script,       1 * kMB},
    {FileKind::Record,      16 * kMB},
    {FileKind::Media,       64 * kMB},
};
// clang-format on

std::string Megabytes(std::size_t bytes) {
    return std::to_string(bytes / kMB) + " MB";
}

const char* WhatItIs(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a regular file";
}

// Why an open or a write failed, in the words of the log.
std::string Why(int error) {
    if (error == ELOOP) return "it is a symbolic link, which is never followed";
    if (error == ENXIO) return "it is a pipe or a device, not a file";
    return std::strerror(error);
}

// Checks what `st` describes against the rules of a read.
bool Readable(const struct stat& st, FileKind kind, ReadResult& r) {
    if (!S_ISREG(st.st_mode)) {
        r.status = ReadResult::Status::NotRegular;
        r.problem = WhatItIs(st.st_mode);
        return false;
    }
    if (static_cast<std::size_t>(st.st_size) > MaxBytes(kind)) {
        r.status = ReadResult::Status::TooLarge;
        r.problem = "it is larger than " + Megabytes(MaxBytes(kind));
        return false;
    }
    return true;
}

ReadResult Failed(std::string problem) {
    ReadResult r;
    r.status = ReadResult::Status::Failed;
    r.problem = std::move(problem);
    return r;
}

bool WriteFd(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Opens for writing without following a link at `path`; a pipe or device
// answers at once (O_NONBLOCK) and is then refused.
int OpenForWriting(const std::string& path, int flags, std::string& problem) {
    const int fd =
        ::open(path.c_str(), flags | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = Why(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = WhatItIs(st.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

// A folder at the temporary name is not the game's to remove: the write
// takes a name of its own beside it (made new, like the usual one).
int CreateUniqueTemporary(std::string& temp) {
    static std::unordered_set<std::string> reported;
    if (reported.insert(temp).second) {
        Log::Warningf("# # # FILE: {} is a folder; saves use a temporary name of their own",
                      FileName(temp));
    }
    temp += ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Errorf("Could not write {}: {}", temp, std::strerror(errno));
        return -1;
    }
    ::fchmod(fd, 0644);
    return fd;
}

// The temporary file of an atomic write, always made new. What an earlier
// run left under its name goes first; a link there is removed, never followed.
// `temp` becomes the name actually used.
int CreateTemporary(std::string& temp) {
    struct stat st {};
    if (::lstat(temp.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return CreateUniqueTemporary(temp);
        if (S_ISLNK(st.st_mode)) {
            Log::Errorf("# # # FILE: {} is a symbolic link; it is removed, never followed",
                        FileName(temp));
        }
        ::unlink(temp.c_str());
    }
    std::string problem;
    const int fd = OpenForWriting(temp, O_CREAT | O_EXCL, problem);
    if (fd < 0) Log::Errorf("Could not write {}: {}", temp, problem);
    return fd;
}

}  // namespace

std::size_t MaxBytes(FileKind kind) {
    for (const KindRow& row : kKinds) {
        if (row.kind == kind) return row.maxBytes;
    }
    return 0;
}

ReadResult Read(const std::string& path, FileKind kind) {
    ReadResult r;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return r;
        return Failed(std::strerror(errno));
    }
    if (!Readable(st, kind, r)) return r;
    // Non-blocking, so a pipe put in the file's place since the check cannot hold the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failed(std::strerror(errno));
    if (::fstat(fd, &st) != 0 || !Readable(st, kind, r)) {
        ::close(fd);
        if (r.problem.empty()) return Failed(std::strerror(errno));
        return r;
    }
    const std::size_t cap = MaxBytes(kind);
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == text.size()) text.resize(std::min(text.size() * 2, cap + 1));
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Failed(std::strerror(error));
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
        if (size > cap) {
            ::close(fd);
            r.status = ReadResult::Status::TooLarge;
            r.problem = "it is larger than " + Megabytes(cap);
            return r;
        }
    }
    ::close(fd);
    text.resize(size);
    r.status = ReadResult::Status::Ok;
    r.text = std::move(text);
    return r;
}

std::optional<std::string> ReadAll(const std::string& path, FileKind kind) {
    ReadResult r = Read(path, kind);
    if (r.ok()) return std::move(r.text);
    if (r.status != ReadResult::Status::Missing)
        Log::Errorf("# # # CAN'T READ: {} ({}) !!!", path, r.problem);
    return std::nullopt;
}

bool WriteAll(const std::string& path, std::string_view data) {
    std::string problem;
    const int fd = OpenForWriting(path, O_CREAT | O_TRUNC, problem);
    if (fd < 0) {
        Log::Errorf("Could not write {}: {}", path, problem);
        return false;
    }
    const bool written = WriteFd(fd, data);
    return ::close(fd) == 0 && written;
}

bool WriteAtomic(const std::string& path, std::string_view data) {
    std::string temp = path + ".tmp";
    const int fd = CreateTemporary(temp);
    if (fd < 0) return false;
    const bool written = WriteFd(fd, data) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        Log::Errorf("Could not write {}: {}", temp, std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Errorf("Could not replace {}: {}", path, std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectory(Parent(path));
    return true;
}

bool WriteAtomicKeepingBackup(const std::string& path, std::string_view data,
                              const std::string& backupPath) {
    if (Exists(path)) {
        // A second link to the current file replaces the backup in one rename;
        // where links are not possible, a copy is written the same safe way.
        const std::string temp = backupPath + ".tmp";
        ::unlink(temp.c_str());
        const bool linked = ::link(path.c_str(), temp.c_str()) == 0 &&
                            ::rename(temp.c_str(), backupPath.c_str()) == 0;
        // When the backup already is that file (a save failed after the last
        // rotation), the rename succeeds and leaves the temporary link.
        ::unlink(temp.c_str());
        if (!linked) {
            const auto current = ReadAll(path, FileKind::Save);
            if (!current || !WriteAtomic(backupPath, *current)) {
                Log::Warningf("Could not keep a backup of {}", path);
            }
        }
    }
    return WriteAtomic(path, data);
}

int OpenForAppend(const std::string& path, std::string& problem) {
    return OpenForWriting(path, O_CREAT | O_APPEND, problem);
}

int OpenForRewrite(const std::string& path, std::string& problem) {
    return OpenForWriting(path, O_CREAT | O_TRUNC, problem);
}

bool Append(const std::string& path, std::string_view data) {
    std::string problem;
    const int fd = OpenForAppend(path, problem);
    if (fd < 0) {
        Log::Errorf("Could not append to {}: {}", path, problem);
        return false;
    }
    const bool written = WriteFd(fd, data);
    const int savedErrno = errno;
    if (::close(fd) != 0 || !written) {
        Log::Errorf("Could not append to {}: {}", path, std::strerror(savedErrno));
        return false;
    }
    return true;
}

std::string WhyNotAFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return {};
    if (S_ISLNK(st.st_mode)) return Why(ELOOP);
    return S_ISREG(st.st_mode) ? std::string() : WhatItIs(st.st_mode);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool ExistsAsName(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

std::string Join(std::string_view dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    std::string out(dir);
    if (out.back() != '/') out.push_back('/');
    out.append(name);
    return out;
}

std::string Parent(std::string_view path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string FileName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace engine::files
