#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

std::optional<std::string> ReadAll(const std::string& path);
// Plain write (truncate and write); false on any failure.
bool WriteAll(const std::string& path, std::string_view data);
// Never leaves a half-written file: writes a temporary file in the same
// folder, flushes and fsyncs it, renames it over `path`, fsyncs the folder.
bool WriteAtomic(const std::string& path, std::string_view data);
// The same, first turning the file now at `path` (if any) into `backupPath`,
// so that either name always holds a whole earlier or newer version.
bool WriteAtomicKeepingBackup(const std::string& path, std::string_view data,
                              const std::string& backupPath);
bool Exists(const std::string& path);
bool Remove(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
bool CreateDirectories(const std::string& path);
std::string Join(std::string_view dir, std::string_view name);
std::string Parent(std::string_view path);

}  // namespace engine::files
