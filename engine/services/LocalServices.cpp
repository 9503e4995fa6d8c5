/*
 * Registers a local implementation with the world under each platform service's interface. All but
 * the browser take a file name resolved in the data folder.
 */
#include "engine/services/LocalServices.h"

#include <string>

#include "engine/World.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/Browser.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Offerwall.h"
#include "engine/services/SocialSdk.h"

namespace engine {

void AddLocalServices(World& world) {
    // Without a data folder the stand-ins keep what they are told in memory only.
    auto file = [&world](const char* name) {
        // An empty path is the signal for memory only: ServiceRecord then drops its entries and
        // LocalNotificationStore skips writing.
        return world.dataDir().empty() ? std::string() : world.DataPath(name);
    };
    world.AddSystemAs<Analytics, LocalAnalytics>(file("analytics.jsonl"));
    world.AddSystemAs<Attribution, LocalAttribution>(file("attribution.jsonl"), &world.settings());
    world.AddSystemAs<SocialSdk, LocalSocialSdk>(file("social.jsonl"));
    world.AddSystemAs<AdMediation, LocalAdMediation>(file("ads.jsonl"));
    world.AddSystemAs<Offerwall, LocalOfferwall>(file("offerwall.jsonl"));
    world.AddSystemAs<LocalNotifications, LocalNotificationStore>(file("notifications.json"));
    world.AddSystemAs<GameServices, LocalGameServices>(file("gameservices.jsonl"));
    // The browser gets no record file, only whether the world runs headless.
    world.AddSystemAs<Browser, DesktopBrowser>(world.headless());
}

}  // namespace engine
