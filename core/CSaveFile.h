#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/CSave.h"
#include "engine/Crypto.h"
#include "engine/DateTime.h"

namespace zandrel {

// The stored text of the save record (compact JSON, AES-256-ECB with PKCS7,
// Base64), and the save file that keeps it together with a backup of the
// previous version. A file that cannot be read back is never overwritten: it
// is moved aside under a timestamped name.
class CSaveFile {
public:
    static constexpr std::size_t kKeyLength = engine::crypto::kKeyLength;
    // 32 printable ASCII characters.
    static bool IsUsableKey(std::string_view key);

    CSaveFile(std::string path, std::string key);

    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }
    bool hasUsableKey() const { return IsUsableKey(key_); }

    // JSON text to stored text; none without a usable key.
    std::optional<std::string> Encrypt(std::string_view json) const;
    // Stored text to JSON text; none when it is not Base64 or does not decrypt.
    std::optional<std::string> Decrypt(std::string_view text) const;
    // The record's stored text (the caller has run PreSave).
    std::optional<std::string> Encode(const CSave& save) const;
    // A fresh record read from JSON text (members missing keep the new-record
    // values made from `now`), before PostLoad; none when it is no JSON object.
    static std::unique_ptr<CSave> Convert(std::string_view json, const engine::DateTime& now);
    // The whole load path: decrypt, convert, PostLoad. `error` says which step failed.
    std::unique_ptr<CSave> Decode(std::string_view text, const engine::DateTime& now,
                                  std::string* error) const;

    // Replaces the file with `text` without ever leaving it half-written; the
    // version it replaces becomes the backup.
    bool Write(std::string_view text) const;

    struct Loaded {
        std::unique_ptr<CSave> save;  // none: neither the file nor its backup holds a record
        std::string text;             // the stored text the record came from
        bool fromBackup = false;
    };
    // The file's record, else the backup's. Files that exist but cannot be
    // decoded are moved aside (named with `utcNow`) and logged.
    Loaded Load(const engine::DateTime& now, const engine::DateTime& utcNow) const;
    // Deletes the file and its backup.
    void Delete() const;

private:
    std::unique_ptr<CSave> LoadOne(const std::string& path, const engine::DateTime& now,
                                   const engine::DateTime& utcNow, std::string& text) const;
    static void MoveAside(const std::string& path, const engine::DateTime& utcNow);

    std::string path_;
    std::string key_;
};

}  // namespace zandrel
