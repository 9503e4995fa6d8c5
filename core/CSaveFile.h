#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CSave.h"
#include "engine/Crypto.h"
#include "engine/DateTime.h"

namespace zandrel {

// The stored text of the save record (compact JSON, AES-256-ECB with PKCS7,
// Base64), and the save file that keeps it together with a backup of the
// previous version. A file that is there but does not load (damaged, too
// large, not a regular file, not readable) is never overwritten: it is moved
// aside under a timestamped name, and while one cannot be moved, nothing is
// saved over it. A record that loads only repaired is copied aside as it was,
// once, under a timestamped name.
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
    // Stored text to JSON text; none when it is not Base64, does not decrypt,
    // or is longer than a save file may be.
    std::optional<std::string> Decrypt(std::string_view text) const;
    // The record's stored text (the caller has run PreSave).
    std::optional<std::string> Encode(const CSave& save) const;
    // A fresh record read from JSON text (members missing keep the new-record
    // values made from `now`), before PostLoad; none when it is no JSON object
    // (or nests deeper than a record can), with `error` saying why.
    static std::unique_ptr<CSave> Convert(std::string_view json, const engine::DateTime& now,
                                          std::string* error = nullptr);
    // The whole load path: decrypt, convert, PostLoad. `error` says which step failed.
    std::unique_ptr<CSave> Decode(std::string_view text, const engine::DateTime& now,
                                  std::string* error) const;

    // Replaces the file with `text` without ever leaving it half-written; the
    // version it replaces becomes the backup. False, with a log line, while a
    // file that did not load could not be moved aside, and for a text larger
    // than a save file may be (the file then keeps its last version).
    bool Write(std::string_view text);

    struct Loaded {
        std::unique_ptr<CSave> save;  // none: neither the file nor its backup holds a record
        std::string text;             // the stored text the record came from
        bool fromBackup = false;
    };
    // The file's record, else the backup's. Files that exist but do not load
    // are moved aside (named with `utcNow`) and logged.
    Loaded Load(const engine::DateTime& now, const engine::DateTime& utcNow);
    // Deletes the file and its backup.
    void Delete() const;

private:
    std::unique_ptr<CSave> LoadOne(const std::string& path, const engine::DateTime& now,
                                   const engine::DateTime& utcNow, std::string& text);
    static bool MoveAside(const std::string& path, const engine::DateTime& utcNow);
    static void KeepRepairedOriginal(const std::string& path, std::string_view text,
                                     const engine::DateTime& utcNow);
    bool HoldsUnmovedFile() const;

    std::string path_;
    std::string key_;
    std::vector<std::string> held_;  // files that did not load and could not be moved aside
};

}  // namespace zandrel
