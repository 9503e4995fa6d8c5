/*
 * Mirrors a list of scheduled notifications in one JSON file. The constructor fills the list from
 * disk, lookups search it in memory, and each change rewrites the whole file from the list.
 * Entries are matched by id alone, and nothing here fires a notification or drops one whose time
 * has passed.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Log.h"

namespace engine {

LocalNotificationStore::LocalNotificationStore(std::string filePath)
    : filePath_(std::move(filePath)) {
    Load();
}

void LocalNotificationStore::Initialize(bool /*handleReceived*/, int /*startId*/,
                                        bool /*incrementalIds*/) {
    initialized_ = true;
}

void LocalNotificationStore::Schedule(const LocalNotification& notification) {
    // The earlier entry goes first, so the new one lands at the end: with ids 1, 2, 3, scheduling
    // 1 again gives 2, 3, 1.
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.id == notification.id; });
    scheduled_.push_back(notification);
    Store();
}

void LocalNotificationStore::Cancel(int id) {
    const auto removed =
        std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.id == id; });
    // An unknown id changes nothing, so the file is not rewritten.
    if (removed > 0) Store();
}

std::optional<LocalNotification> LocalNotificationStore::Find(int id) const {
    for (const LocalNotification& n : scheduled_) {
        if (n.id == id) return n;
    }
    return std::nullopt;
}

void LocalNotificationStore::Load() {
    const auto text = files::ReadAll(filePath_, files::FileKind::Record);
    if (!text) return;
    const auto doc = jsontext::Parse(*text);
    if (doc.is_discarded() || !doc.is_array()) {
        Log::Errorf("Notifications file {} is damaged; starting with none", filePath_);
        return;
    }
    for (const auto& item : doc) {
        if (!item.is_object()) continue;
        const std::int64_t ticks = item.value("ticks", std::int64_t{-1});
        // Skips just this entry; the rest still load.
        if (!DateTime::IsValidTicks(ticks)) continue;
        LocalNotification n;
        n.id = item.value("id", 0);
        // The file holds no kind, so local time is set again here.
        n.fireTime = DateTime(ticks, DateTime::Kind::Local);
        n.title = item.value("title", "");
        n.text = item.value("text", "");
        n.badgeNumber = item.value("badge", -1);
        scheduled_.push_back(std::move(n));
    }
}

void LocalNotificationStore::Store() const {
    if (filePath_.empty()) return;
    nlohmann::ordered_json doc = nlohmann::ordered_json::array();
    for (const LocalNotification& n : scheduled_) {
        // Load reads "ticks" and ignores "time", which is only the readable form.
        doc.push_back({{"id", n.id},
                       {"ticks", n.fireTime.ticks()},
                       {"time", n.fireTime.ToString()},
                       {"title", n.title},
                       {"text", n.text},
                       {"badge", n.badgeNumber}});
    }
    files::WriteAtomic(filePath_, doc.dump(1));
}

}  // namespace engine
