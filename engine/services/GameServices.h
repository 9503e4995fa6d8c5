#pragma once

#include <functional>
#include <string>

#include "engine/WorldSystem.h"
#include "engine/services/AnswerQueue.h"
#include "engine/services/ServiceRecord.h"

namespace engine {

struct GameServicesConfig {
    bool savedGames = false;
    bool debugLog = false;
};

// The game-services SDK as far as the launch needs it: configuration,
// becoming the active social platform, and the local user's sign-in. The
// saved games come with the save file.
class GameServices : public WorldSystem {
public:
    virtual void Initialize(const GameServicesConfig& config) = 0;
    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    // The answer (success or not) comes later on the main thread.
    virtual void SignIn(std::function<void(bool success)> answer) = 0;
};

class LocalGameServices : public GameServices {
public:
    explicit LocalGameServices(std::string filePath) : record_(std::move(filePath)) {}

    void Initialize(const GameServicesConfig& config) override;
    void Activate() override;
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(std::function<void(bool)> answer) override;
    void BeginFrame(World&) override { answers_.Deliver(); }

    // --- for tests ---
    void SetSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
    const GameServicesConfig& config() const { return config_; }
    bool active() const { return active_; }
    int signIns() const { return signIns_; }

private:
    ServiceRecord record_;
    AnswerQueue answers_{"Game services"};
    GameServicesConfig config_;
    bool active_ = false;
    bool signedIn_ = false;
    bool signInSucceeds_ = true;
    int signIns_ = 0;
};

}  // namespace engine
