#include "engine/services/GameServices.h"

namespace engine {

void LocalGameServices::Initialize(const GameServicesConfig& config) {
    config_ = config;
    record_.Append({{"call", "initialize"}, {"savedGames", config.savedGames}});
}

void LocalGameServices::Activate() {
    active_ = true;
    record_.Append({{"call", "activate"}});
}

void LocalGameServices::SignIn(std::function<void(bool)> answer) {
    ++signIns_;
    record_.Append({{"call", "signIn"}});
    answers_.Post([this, answer = std::move(answer), succeeds = signInSucceeds_] {
        signedIn_ = succeeds;
        if (answer) answer(succeeds);
    });
}

}  // namespace engine
