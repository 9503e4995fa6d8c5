#include "core/CSaveFile.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace zandrel {
namespace {

using engine::DateTime;
using engine::Log;
namespace files = engine::files;
namespace fs = std::filesystem;

constexpr std::string_view kRepaired = "repaired";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The file is written without a line end or a byte-order mark; an editor may
// have added either, which changes nothing of the record.
std::string_view Trimmed(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Counts the repairs a load logs while it is in scope: each says what it
// changed in a "SAVE REPAIR" line.
class RepairCount {
public:
    RepairCount()
        : listener_(Log::AddListener([this](Log::Level, std::string_view line) {
              if (line.find("# # # SAVE REPAIR:") != std::string_view::npos) ++count_;
          })) {}
    ~RepairCount() { Log::RemoveListener(listener_); }
    RepairCount(const RepairCount&) = delete;
    RepairCount& operator=(const RepairCount&) = delete;
    int count() const { return count_; }

private:
    int count_ = 0;
    int listener_;
};

std::string Stamp(const DateTime& utcNow) {
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utcNow.Year(), utcNow.Month(),
                       utcNow.Day(), utcNow.Hour(), utcNow.Minute(), utcNow.Second());
}

// `path` + `kind` + the stamp, with a number after it when that is taken.
std::string FreeName(const std::string& path, std::string_view kind, const DateTime& utcNow) {
    const std::string stamp = Stamp(utcNow);
    std::string name = fmt::format("{}.{}-{}", path, kind, stamp);
    for (int n = 2; files::ExistsAsName(name); ++n)
        name = fmt::format("{}.{}-{}-{}", path, kind, stamp, n);
    return name;
}

// Whether a regular file beside `path` named `path.<kind>-...` holds `text`.
bool KeptAlready(const std::string& path, std::string_view kind, std::string_view text) {
    const std::string prefix = files::FileName(path) + "." + std::string(kind) + "-";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(files::Parent(path), ec)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        const auto kept = files::Read(entry.path().string(), files::FileKind::Save);
        if (kept.ok() && kept.text == text) return true;
    }
    return false;
}

}  // namespace

bool CSaveFile::IsUsableKey(std::string_view key) {
    return engine::crypto::IsUsableKey(key);
}

CSaveFile::CSaveFile(std::string path, std::string key)
    : path_(std::move(path)), key_(std::move(key)) {}

std::optional<std::string> CSaveFile::Encrypt(std::string_view json) const {
    if (!hasUsableKey()) return std::nullopt;
    return engine::crypto::EncryptToBase64(json, key_);
}

std::optional<std::string> CSaveFile::Decrypt(std::string_view text) const {
    if (!hasUsableKey()) return std::nullopt;
    // A cloud copy is held to the cap of the file it would become.
    if (text.size() > files::MaxBytes(files::FileKind::Save)) return std::nullopt;
    return engine::crypto::DecryptFromBase64(Trimmed(text), key_);
}

std::optional<std::string> CSaveFile::Encode(const CSave& save) const {
    return Encrypt(save.ToJsonText());
}

std::unique_ptr<CSave> CSaveFile::Convert(std::string_view json, const DateTime& now,
                                          std::string* error) {
    auto save = std::make_unique<CSave>(now);
    if (!save->FromJsonText(json, error)) return nullptr;
    return save;
}

std::unique_ptr<CSave> CSaveFile::Decode(std::string_view text, const DateTime& now,
                                         std::string* error) const {
    auto fail = [error](const char* why) -> std::unique_ptr<CSave> {
        if (error) *error = why;
        return nullptr;
    };
    if (Trimmed(text).empty()) return fail("it is empty");
    const auto json = Decrypt(text);
    if (!json) return fail("it does not decrypt");
    auto save = Convert(*json, now, error);
    if (!save) return nullptr;
    save->PostLoad();
    return save;
}

bool CSaveFile::Write(std::string_view text) {
    if (HoldsUnmovedFile()) return false;
    // A file the next launch would refuse must not replace one it reads.
    const std::size_t cap = files::MaxBytes(files::FileKind::Save);
    if (text.size() > cap) {
        Log::Errorf(
            "# # # SAVE ERROR: the record takes {} bytes, more than a save may ({}); {} is not "
            "written",
            text.size(), cap, files::FileName(path_));
        return false;
    }
    return files::WriteAtomicKeepingBackup(path_, text, backupPath());
}

// A file that did not load and could not be moved aside is still the only
// copy of what it holds: neither a save nor the backup's rotation may replace it.
bool CSaveFile::HoldsUnmovedFile() const {
    for (const std::string& held : held_) {
        if (!files::ExistsAsName(held)) continue;  // the player has taken it away
        Log::Errorf(
            "# # # SAVE ERROR: {} did not load and could not be moved aside; not saving over it",
            files::FileName(held));
        return true;
    }
    return false;
}

CSaveFile::Loaded CSaveFile::Load(const DateTime& now, const DateTime& utcNow) {
    Loaded loaded;
    loaded.save = LoadOne(path_, now, utcNow, loaded.text);
    if (loaded.save) return loaded;
    loaded.save = LoadOne(backupPath(), now, utcNow, loaded.text);
    if (loaded.save) {
        loaded.fromBackup = true;
        Log::Warningf("# # # SAVE: loaded the backup {}", files::FileName(backupPath()));
    }
    return loaded;
}

std::unique_ptr<CSave> CSaveFile::LoadOne(const std::string& path, const DateTime& now,
                                          const DateTime& utcNow, std::string& text) {
    files::ReadResult read = files::Read(path, files::FileKind::Save);
    if (read.status == files::ReadResult::Status::Missing) return nullptr;
    std::string error = read.problem;
    std::unique_ptr<CSave> save;
    int repairs = 0;
    if (read.ok()) {
        const RepairCount count;
        save = Decode(read.text, now, &error);
        repairs = count.count();
    }
    if (save && repairs > 0) KeepRepairedOriginal(path, read.text, utcNow);
    if (!save) {
        // Damaged or only unreadable for now, it goes aside all the same: left
        // in place, the next save would rotate it into the backup and then away.
        Log::Errorf("# # # SAVE ERROR: {} cannot be loaded: {}", files::FileName(path), error);
        if (!MoveAside(path, utcNow)) held_.push_back(path);
        return nullptr;
    }
    text = std::move(read.text);
    return save;
}

// The record as it was before its repairs, once: the next save writes the
// repaired one, and the player's original must not be lost with the backup's
// rotation.
void CSaveFile::KeepRepairedOriginal(const std::string& path, std::string_view text,
                                     const DateTime& utcNow) {
    if (KeptAlready(path, kRepaired, text)) return;
    const std::string copy = FreeName(path, kRepaired, utcNow);
    if (files::WriteAtomic(copy, text)) {
        Log::Warningf("# # # SAVE REPAIR: the record as it was is kept as {}",
                      files::FileName(copy));
    } else {
        Log::Errorf("# # # SAVE REPAIR: could not keep the record as it was beside {}",
                    files::FileName(path));
    }
}

bool CSaveFile::MoveAside(const std::string& path, const DateTime& utcNow) {
    const std::string aside = FreeName(path, "corrupt", utcNow);
    if (files::Rename(path, aside)) {
        Log::Errorf("# # # SAVE ERROR: kept it as {}", files::FileName(aside));
        return true;
    }
    Log::Errorf("# # # SAVE ERROR: could not move {} aside; it stays as it is",
                files::FileName(path));
    return false;
}

void CSaveFile::Delete() const {
    files::Remove(path_);
    files::Remove(backupPath());
}

}  // namespace zandrel
