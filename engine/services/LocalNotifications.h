#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/WorldSystem.h"

namespace engine {

// A local notification: shown by the device at `fireTime` (local time).
struct LocalNotification {
    int id = 0;
    DateTime fireTime;
    std::string title;
    std::string text;
    int badgeNumber = -1;
};

// The local-notifications package: schedule by id (the same id replaces the
// earlier notification) and cancel.
class LocalNotifications : public WorldSystem {
public:
    virtual void Initialize(bool handleReceived, int startId, bool incrementalIds) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
};

// Keeps the scheduled notifications in a file of the data folder, so they
// outlive a restart as the device's would.
class LocalNotificationStore : public LocalNotifications {
public:
    explicit LocalNotificationStore(std::string filePath);

    void Initialize(bool handleReceived, int startId, bool incrementalIds) override;
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;

    bool initialized() const { return initialized_; }
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    std::optional<LocalNotification> Find(int id) const;

private:
    void Load();
    void Store() const;

    std::string filePath_;
    bool initialized_ = false;
    std::vector<LocalNotification> scheduled_;
};

}  // namespace engine
