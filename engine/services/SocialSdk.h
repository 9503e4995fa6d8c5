#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/WorldSystem.h"
#include "engine/services/AnswerQueue.h"
#include "engine/services/ServiceRecord.h"

namespace engine {

// The social SDK: initialisation with a completion and a hide-game handler,
// app activation and app events.
class SocialSdk : public WorldSystem {
public:
    using InitHandler = std::function<void()>;
    // false when the SDK hides the game behind its own screens, true when it shows it again.
    using HideHandler = std::function<void(bool isGameShown)>;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::string_view appId, InitHandler onInitComplete,
                      HideHandler onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const nlohmann::ordered_json& params) = 0;
};

class LocalSocialSdk : public SocialSdk {
public:
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        nlohmann::ordered_json params;
    };

    explicit LocalSocialSdk(std::string filePath) : record_(std::move(filePath)) {}

    bool IsInitialized() const override { return initialized_; }
    // Answers at the next frame; fails without an app identity or when a test says so.
    void Init(std::string_view appId, InitHandler onInitComplete, HideHandler onHideGame) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const nlohmann::ordered_json& params) override;
    void BeginFrame(World&) override { answers_.Deliver(); }

    // --- for tests ---
    void SetInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }
    // The SDK's own screens come up (false) or go away (true).
    void ShowOverlay(bool isGameShown);
    int initCalls() const { return initCalls_; }
    int activations() const { return activations_; }
    const std::vector<AppEvent>& appEvents() const { return appEvents_; }

private:
    ServiceRecord record_;
    AnswerQueue answers_{"Social SDK"};
    HideHandler onHideGame_;
    bool initialized_ = false;
    bool initSucceeds_ = true;
    int initCalls_ = 0;
    int activations_ = 0;
    std::vector<AppEvent> appEvents_;
};

}  // namespace engine
