#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine::files {
namespace fs = std::filesystem;

std::optional<std::string> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

bool WriteAll(const std::string& path, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    return static_cast<bool>(out);
}

namespace {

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
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteAtomic(const std::string& path, std::string_view data) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Errorf("Could not write {}: {}", temp, std::strerror(errno));
        return false;
    }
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
        if (!linked) {
            ::unlink(temp.c_str());
            const auto current = ReadAll(path);
            if (!current || !WriteAtomic(backupPath, *current)) {
                Log::Warningf("Could not keep a backup of {}", path);
            }
        }
    }
    return WriteAtomic(path, data);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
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

}  // namespace engine::files
