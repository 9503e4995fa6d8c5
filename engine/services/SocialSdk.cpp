/*
 * Answers the social SDK's calls locally, keeping them in a record and in memory for tests to
 * read. Init posts its answer to a queue that BeginFrame delivers. Until a successful answer
 * arrives, activations and app events are dropped, not held back.
 */
#include "engine/services/SocialSdk.h"

namespace engine {

void LocalSocialSdk::Init(std::string_view appId, InitHandler onInitComplete,
                          HideHandler onHideGame) {
    ++initCalls_;
    onHideGame_ = std::move(onHideGame);
    const bool succeeds = initSucceeds_ && !appId.empty();
    record_.Append({{"call", "init"}});
    answers_.Post([this, succeeds, done = std::move(onInitComplete)] {
        // One success lasts: a later failed Init leaves it set. The handler runs either way, so
        // its caller must ask IsInitialized().
        initialized_ = initialized_ || succeeds;
        if (done) done();
    });
}

void LocalSocialSdk::ActivateApp() {
    if (!initialized_) return;
    ++activations_;
    record_.Append({{"call", "activateApp"}});
}

void LocalSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                 const nlohmann::ordered_json& params) {
    if (!initialized_) return;
    AppEvent e{std::string(name), valueToSum,
               params.is_object() ? params : nlohmann::ordered_json::object()};
    nlohmann::ordered_json entry = {{"call", "appEvent"}, {"name", e.name}};
    if (valueToSum) entry["valueToSum"] = *valueToSum;
    entry["params"] = e.params;
    record_.Append(entry);
    appEvents_.push_back(std::move(e));
}

void LocalSocialSdk::ShowOverlay(bool isGameShown) {
    if (onHideGame_) onHideGame_(isGameShown);
}

}  // namespace engine
